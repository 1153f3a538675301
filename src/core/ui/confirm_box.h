// The panel that asks "are you sure?", with No on the left and Yes on the right.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

class ConfirmBox : public Instance {
 public:
  void draw(const Game&, Canvas&) const override {}
  void draw_end(const Game& game, Canvas& canvas) const override;

 protected:
  enum class Answer { kNone, kNo, kYes, kElsewhere };

  ConfirmBox(std::string_view first_line, std::string_view second_line);

  /// What this frame's press chose. The press that opened the box chooses nothing.
  Answer answer(const Game& game) const;
  /// For a question whose second line changes while it is open. The text must outlive the box.
  void set_second_line(std::string_view line) { second_line_ = line; }

 private:
  std::string_view first_line_;
  std::string_view second_line_;
};

}  // namespace oozeholm
