// What buildings and mines have in common: a crew of workers, and errands for collectors.
#pragma once

#include <array>
#include <optional>

#include "towns/balance.h"
#include "towns/town/plot.h"

namespace oozeholm {

class Town;
class TownWorker;
class WarningSymbol;

/// Why a workplace of the player needs attention.
enum class Trouble { kNoWorker, kNoCollector, kFarmExhausted, kNoTrees, kMineEmpty, kCount };

/// One trip of a collector.
struct Errand {
  enum Kind { kFetch, kSupply };

  Kind kind = kFetch;  ///< To the town, or from it.
  Load load;
  Pile look = Pile::kNone;
};

/// What a worker does at its workplace just now.
struct Task {
  Point spot;
  Point facing;
  const Sprite* motion;
};

class Workplace : public PlotObject {
 public:
  /// Markets and mines are stored with so many numbered points, of which the crew fills the first.
  static constexpr std::size_t kStoredPoints = 8;

  void step(Game& game) override;
  void describe(Fields& fields) override;

  /// Asked for, walking and at work.
  int staff() const { return workerrequest + slimeworkersonroute + slimeworkers; }
  virtual bool takes_workers() const = 0;
  virtual bool finished() const { return true; }
  /// Whether its workers had anything to do in the last running frame.
  bool busy() const { return busy_; }
  /// Whether the worker of a spot, counted from 0, has arrived. False beyond the last spot.
  bool at_work(std::size_t spot) const;
  virtual Task task_of(const TownWorker& worker) const = 0;
  /// The flat name under which its workers show their spot.
  virtual const char* spot_field() const { return "buildingposition"; }

  /// Gives the town back one worker: one that is only asked for, or else the last to have come.
  void dismiss_worker(Game& game);
  /// Gives the town back every collector at once, with the goods it carries.
  void dismiss_collectors(Game& game);
  /// Workers and collectors, as is due before the workplace is destroyed.
  void dismiss_everyone(Game& game);

  /// What it would have a collector do now.
  virtual std::optional<Errand> errand(const Town& town) const = 0;
  /// How much of a good lies here. Null where no goods are kept.
  virtual int* store(Good) { return nullptr; }

  Clan owner = Clan::kGrey;
  int workerrequest = 0;  ///< Asked for and not yet sent.
  int slimeworkersonroute = 0;
  int slimeworkers = 0;                               ///< At work.
  std::array<Handle<TownWorker>, kMostWorkers> crew;  ///< By spot.

  int collectorrequest = 0;
  int slimecollectoronroute = 0;  ///< On its errands, in either direction.
  int frames_waited = 0;          ///< For a collector.
  PerGood<int> promised;          ///< What the collectors walking here will take or bring.

 protected:
  /// One frame's work by `slimeworkers`, of whom there is at least one. False if there is none.
  virtual bool work(Game& game) = 0;
  /// Every frame, also while the map is paused.
  virtual void keep_up(Game&) {}
  /// Set once there is nothing left to harvest.
  virtual std::optional<Trouble> exhaustion() const { return std::nullopt; }
  virtual bool needs_collectors() const { return finished(); }

  /// Adds this frame's work to a counter. True each time that has come to `needed` worker-frames.
  bool put_in_work(int& counter, int needed) const;
  /// A load of what lies here, as far as the town has room for it.
  std::optional<Errand> fetch(const Town& town, Load lying, Pile look) const;
  /// A load of a good that is running low here, as far as the town can spare it.
  std::optional<Errand> supply(const Town& town, Load lying, Pile look) const;

  void describe_errands_and_spots(Fields& fields);
  /// Offers the crew as the stored points.
  void describe_points(Fields& fields, const std::string& name) const;
  /// One heap for each load, or part of one, that waits for a collector.
  static void draw_waiting(Canvas& canvas, Point at, int amount, Pile look);

 private:
  std::optional<Trouble> trouble(const Town& town) const;
  void show_trouble(Game& game, std::optional<Trouble> trouble);

  bool busy_ = false;
  Handle<WarningSymbol> warning_;
};

/// Floats over a workplace in trouble. One that no workplace keeps removes itself.
class WarningSymbol final : public Instance {
 public:
  void create(Game& game) override;
  void end_step(Game& game) override;
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_warningsymbol"; }
  void describe(Fields& fields) override;

  Handle<Workplace> workplace;
  Trouble trouble = Trouble::kNoWorker;
};

}  // namespace oozeholm
