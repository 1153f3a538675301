// The list of things to draw in one frame, and the canvas on which instances make it.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/sprite.h"

namespace oozeholm {

struct Mural;

enum class Align { kStart, kCentre, kEnd };

struct TextStyle {
  Align horizontal = Align::kCentre;
  Align vertical = Align::kCentre;
  Colour colour = kWhite;
  double alpha = 1;
  int wrap_width = 0;  ///< Pixels after which a line breaks; 0 keeps one line.
};

struct SpriteDrawing {
  const Sprite* sprite;
  int frame;
  Point at;
  Style style;
  bool tile;  ///< Its edges must meet those of its neighbours at any window size.
};

struct TextDrawing {
  Font font;
  std::string text;
  Point at;
  TextStyle style;
};

struct BoxDrawing {
  Box box;
  Colour colour;
  double alpha;
};

struct MuralDrawing {
  std::shared_ptr<const Mural> mural;
  Point view;  ///< The room point at the screen's top left corner.
  double alpha;
};

/// Back to front, in view coordinates.
using DrawList = std::vector<std::variant<SpriteDrawing, TextDrawing, BoxDrawing, MuralDrawing>>;

/// Takes room coordinates, and leaves out whatever the view cannot show.
class Canvas {
 public:
  explicit Canvas(Point view) : view_(view) {}

  /// The room point at an offset from the view's corner.
  Point in_view(Point offset) const { return view_ + offset; }

  /// The frame's whole part is shown, wrapped at the sprite's frame count.
  void sprite(const Sprite& sprite, double frame, Point at, const Style& style = {});
  void tile(const Sprite& sprite, int frame, Point corner, const Palette* palette = nullptr);
  void text(const Font& font, std::string text, Point at, const TextStyle& style = {});
  void fill(const Box& box, Colour colour, double alpha = 1);
  void mural(const std::shared_ptr<const Mural>& mural, double alpha = 1);

  /// Shows an earlier frame again, just as it lay on the screen.
  void replay(const DrawList& picture);

  DrawList finish() && { return std::move(list_); }

 private:
  bool shows(const Box& box) const;

  Point view_;
  DrawList list_;
};

}  // namespace oozeholm
