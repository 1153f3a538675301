// A territory's building plots: what everything on one has in common, and the icon of a free one.
#pragma once

#include "core/clan.h"
#include "platform/instance.h"

namespace oozeholm {

inline constexpr int kMostPlots = 5;
/// From a plot's icon to the building that replaces it.
inline constexpr Point kBuildingOffset{0, 14};

struct PlotFields {
  int linkedtotown = 0;  ///< Its territory.
  int totalbuildingplots = 0;
  int plot = 0;                          ///< From 1.
  int treezone = 0;                      ///< 0 for none.
  bool availableresourcesonplot = true;  ///< It lies by a tree zone, felled or not.
};

/// A plot icon, camp, building or mine.
class PlotObject : public Instance, public PlotFields {
 public:
  void describe(Fields& fields) override;

  PlotFields& plot_fields() { return *this; }
  const PlotFields& plot_fields() const { return *this; }

  bool selected = false;      ///< It was tapped.
  bool infoselected = false;  ///< Its territory is the selected one.
};

/// The sign that invites the player to build.
class PlotIconDepth final : public Instance {
 public:
  void create(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game&, Canvas& canvas) const override { draw_self(canvas); }
  std::string type_name() const override { return "obj_build_here_icon_depth"; }
};

/// Marks a plot on which no building stands. Its depth companion comes and goes with it.
class PlotIcon final : public PlotObject {
 public:
  PlotIcon();

  void step(Game& game) override;
  void destroy(Game& game) override;
  std::string type_name() const override { return "obj_build_here_icon"; }
  void describe(Fields& fields) override;

  bool under_camp(const Game& game) const;

  Clan owner = Clan::kGrey;
  bool clickable = false;  ///< The player may build here.

 private:
  void show_companion(Game& game, bool shown);

  Handle<PlotIconDepth> companion_;
};

}  // namespace oozeholm
