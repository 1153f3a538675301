// The Conquest page: how many rivals, how large an island, and the Begin button.
#pragma once

#include "core/sounds.h"
#include "frontend/level_select/start_button.h"

namespace oozeholm {

class Room;

/// `page` is the page's top left corner.
void place_conquest_setup(Room& room, Point page);
void draw_conquest_headings(Canvas& canvas, Point page);

/// One of a group in which at most one is chosen.
class Chooser : public Instance {
 public:
  /// Returns the group's choice after the tap: this one's value, or 0 if it was chosen already.
  template <class Group>
  int tap(Game& game, const Group& group) {
    const bool chosen = !confirm;
    for (Chooser& each : group) each.set_chosen(false);
    set_chosen(chosen);
    play(game, kChooseClick);
    return chosen ? value : 0;
  }

  const int value;
  bool confirm = false;  ///< Chosen.

 protected:
  explicit Chooser(int stands_for);

  void draw_with_label(Canvas& canvas, const char* label) const;

 private:
  void set_chosen(bool chosen);
};

class ClanChooser final : public Chooser {
 public:
  explicit ClanChooser(int enemynumber) : Chooser(enemynumber) {}
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_main_menu_selectclans"; }
  void describe(Fields& fields) override;
};

class SizeChooser final : public Chooser {
 public:
  explicit SizeChooser(int worldsize) : Chooser(worldsize) {}
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_main_menu_selectmapsize"; }
  void describe(Fields& fields) override;
};

class ConquestBeginButton final : public StartButton {
 public:
  ConquestBeginButton();
  void draw(const Game& game, Canvas& canvas) const override;
  std::string type_name() const override { return "obj_main_menu_startrandomisland"; }
  void describe(Fields& fields) override;

 private:
  bool available(const Game& game) const override;
  void clear_the_way(Game& game) override;
  void enter(Game& game) override;
};

}  // namespace oozeholm
