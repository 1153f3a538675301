// The title screen's three boxes, its link buttons and the campaign reset.
#pragma once

#include "core/game.h"
#include "frontend/menu_button.h"

namespace oozeholm {

class TitleController;

enum class TitleBox { kStart, kContinueCampaign, kContinueConquest, kCount };

/// A third of a box. The controller takes the taps.
class TitleBoxPiece final : public Instance {
 public:
  enum Part { kLeft, kCentre, kRight, kCount };

  TitleBoxPiece(TitleBox box, Part part);
  void create(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override;

  /// Lit when there is something to start or continue, otherwise grey.
  void show_availability(const TitleController& title);

  const TitleBox whole;

 private:
  Part part_;
};

void place_title_box(Room& room, TitleBox box, Point centre);

class LinkButton final : public MenuButton {
 public:
  explicit LinkButton(WebPage page);
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override;

 private:
  void pressed(Game& game) override;

  WebPage page_;
};

class ResetButton final : public MenuButton {
 public:
  explicit ResetButton(bool has_progress);
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_main_menu_resetgamebutton"; }

  void turn_grey();

 private:
  void pressed(Game& game) override;
};

}  // namespace oozeholm
