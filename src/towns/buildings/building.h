// A building on a plot, of any kind and clan: its construction and its sale.
#pragma once

#include "towns/buildings/workplace.h"

namespace oozeholm {

/// Grouped by its kind. Other clans' buildings take the plot above them as they are created; the
/// player's are given theirs with `take_plot`.
class Building : public Workplace {
 public:
  /// Lets a building that came with the island leave its plot's icon standing for a few frames.
  enum Timer { kTakePlot = 0 };

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override;
  std::string parent_name() const override { return with_clan_word("par_{}structure", owner); }
  void describe(Fields& fields) override;

  bool in_service() const { return completebuilding && !beingsold; }
  bool takes_workers() const override { return !beingsold; }
  bool finished() const override { return completebuilding; }
  Task task_of(const TownWorker& worker) const final;
  std::optional<Errand> errand(const Town& town) const final;

  /// Moves onto the icon's plot, copies its plot fields and removes it.
  void take_plot(Game& game, PlotIcon& icon);
  /// Dismisses everyone, destroys the building and leaves a free plot of the clan.
  void give_plot_back(Game& game, Clan clan);
  /// Ends its construction at once.
  void complete(Game& game);

  const BuildingKind kind;
  bool beingsold = false;
  int buildtime = 0;  ///< Worker-frames put into its construction; 0 again when it is finished.
  bool completebuilding = false;

 protected:
  Building(BuildingKind what, Clan clan);

  bool work(Game& game) final;
  void keep_up(Game& game) override;
  bool needs_collectors() const override { return in_service(); }

  /// `work`, `task_of` and `errand` of a building in service.
  virtual bool produce(Game& game) = 0;
  virtual Task own_task(const TownWorker& worker) const;
  virtual std::optional<Errand> own_errand(const Town&) const { return std::nullopt; }
  /// It has just been finished (1), or is leaving the map as a finished building (-1).
  virtual void count_in(Town&, int /*change*/) const {}

  /// The frame of its sprite once it is finished.
  virtual int finished_frame() const { return 0; }
  /// What lies around it while it is in service.
  virtual void draw_goods(Canvas&) const {}
  void draw_highlight(Canvas& canvas) const;
  /// As a site, finished, or sinking into the ground as it is sold.
  void draw_body(Canvas& canvas) const;

 private:
  void take_plot_above(Game& game);
  void carry_out_sale(Game& game);
  void choose_picture();

  int frames_on_sale_ = 0;
};

}  // namespace oozeholm
