// The slimes that go between a town and its buildings and mines: workers, and collectors.
#pragma once

#include "towns/buildings/workplace.h"
#include "towns/workers/worker.h"

namespace oozeholm {

/// One that is dismissed is the town's again at once. What still walks home is only its figure.
class Townsfolk : public Worker {
 public:
  void step(Game& game) final;
  std::string type_name() const final { return with_clan_word("obj_{}slimetownworker", clan); }
  void describe(Fields& fields) override;

  Handle<Workplace> workplace;  ///< Empty once it is dismissed.

 protected:
  Townsfolk(Town& home, Workplace& place);

  /// One running frame in the workplace's service.
  virtual void serve(Game& game) = 0;

  /// One frame toward the workplace. Once it is there this is true, and `path` leads home.
  bool walk_out(const Game& game);
  /// Leaves the workplace's service, and heads for home.
  void leave();

  bool arrived_ = false;
};

class TownWorker final : public Townsfolk {
 public:
  /// Starts a worker that came with the island.
  enum Timer { kStart = 10 };

  /// Takes the spot (0 to 2). The workplace's counts are its maker's concern.
  TownWorker(Town& home, Workplace& place, std::size_t its_spot);

  void create(Game& game) override;
  void timer(Game& game, int which) override;
  void describe(Fields& fields) override;

  /// Has it at work from the start, without a walk.
  void station();
  bool at_work() const { return arrived_; }
  void dismiss();

  const std::size_t spot;
  bool right_side = false;  ///< Of a farm's field.

 private:
  void serve(Game& game) override;
};

class Collector final : public Townsfolk {
 public:
  Collector(Town& home, Workplace& place, const Errand& errand);

  void create(Game& game) override;
  void describe(Fields& fields) override;

  /// Breaks the errand off. Whatever it carries goes to the town.
  void dismiss();

 private:
  void serve(Game& game) override;
  void exchange_goods();

  Errand errand_;
};

}  // namespace oozeholm
