/*
 * Draws the title screen's boxes and buttons and carries out what the buttons do. The box pieces
 * only display: they choose a lit or grey sprite from the controller's two fields, on creation and
 * again after a reset, so the controller must be in the room by then. The link and reset buttons
 * act in `pressed`, which their base class calls for. A reset goes through a confirm box that
 * keeps a handle to its button and, on yes, updates the button, the controller and the progress in
 * turn.
 */
#include "frontend/title/title_buttons.h"

#include "core/art/fonts.h"
#include "core/sounds.h"
#include "core/ui/confirm_box.h"
#include "frontend/curtain.h"
#include "frontend/progress_file.h"
#include "frontend/title/title_screen.h"

namespace oozeholm {
namespace {

constexpr Size kPieceSize{90, 124};

constexpr Sprite box_piece(std::string_view name, int frame) {
  return {.name = name, .art = "spr_main_menu_box", .size = kPieceSize, .first_frame = frame};
}

// Indexed by part, so the order has to stay left, centre, right. Frames 0 to 2 of the shared art
// are the lit thirds, 3 to 5 the grey ones.
constexpr EnumArray<TitleBoxPiece::Part, Sprite> kLitPieces{{box_piece("spr_main_menu_boxL", 0),
                                                             box_piece("spr_main_menu_boxC", 1),
                                                             box_piece("spr_main_menu_boxR", 2)}};
constexpr EnumArray<TitleBoxPiece::Part, Sprite> kGreyPieces{
    {box_piece("spr_main_menu_boxLgrey", 3), box_piece("spr_main_menu_boxCgrey", 4),
     box_piece("spr_main_menu_boxRgrey", 5)}};

constexpr Sprite title_button(std::string_view name, int frame) {
  return {.name = name, .art = "spr_titlebutton", .size = {76, 76}, .first_frame = frame};
}

struct Link {
  std::string_view type_name;
  Sprite sprite;
  const char* caption;
};

// Indexed by `WebPage`, so the rows must keep the order of its enumerators.
constexpr EnumArray<WebPage, Link> kLinks{{
    {"obj_mainmenu_twitterlink", title_button("spr_twitterlink", 0), "Twitter"},
    {"obj_mainmenu_facebooklink", title_button("spr_facebooklink", 1), "Facebook"},
    {"obj_privacypolicylink", title_button("spr_privacypolicylink", 2), "Privacy"},
}};

constexpr Sprite spr_resetfilesavesbutton = title_button("spr_resetfilesavesbutton", 3);
constexpr Sprite spr_resetfilesavesbuttongrey = title_button("spr_resetfilesavesbuttongrey", 4);

constexpr Point kCaptionOffset{0, 46};
constexpr Point kResetBoxAt{600, 525};
constexpr Cue kResetSound{sound_saving, 98, 0.7};

class ResetBox final : public ConfirmBox {
 public:
  explicit ResetBox(ResetButton& button)
      : ConfirmBox("Are you sure you wish to reset the", "Campaign progress?"), button_(button) {}

  void step(Game& game) override {
    const Answer chosen = answer(game);
    // An answer given while the curtain closes is dropped, so the campaign cannot be wiped on the
    // way to its island.
    if (chosen == Answer::kNone || curtain_closing(game)) return;
    if (chosen == Answer::kYes) reset_campaign(game);
    if (chosen == Answer::kNo) play(game, kMenuClick);
    // Both answers end here, after the last use of `button_`.
    game.room.destroy(*this);
  }

  std::string type_name() const override { return "obj_resetfilesmenu"; }

 private:
  // Three things have to change together: the button's look, the stored campaign island with its
  // box, and the progress in memory and on disk. A stored Conquest island is left alone.
  void reset_campaign(Game& game) {
    play(game, kResetSound);
    button_->turn_grey();
    game.room.first<TitleController>()->forget_campaign(game);
    reset_progress(game);
  }

  Handle<ResetButton> button_;
};

}  // namespace

TitleBoxPiece::TitleBoxPiece(TitleBox box, Part part) : whole(box), part_(part) {
  depth = kMenuDepth;
  settle();
}

// Reads fields that the controller fills in its own `create`, so the controller has to be created
// first.
void TitleBoxPiece::create(Game& game) { show_availability(*game.room.first<TitleController>()); }

void TitleBoxPiece::draw(const Game&, Canvas& canvas) const {
  // As a tile, so that the three pieces join without a seam.
  canvas.tile(*sprite, 0, position() - sprite->origin);
}

// The part's value picks the letter and the box's value the ending: the left third of the campaign
// box gives "obj_main_menu_boxLcontinue".
std::string TitleBoxPiece::type_name() const {
  constexpr EnumArray<TitleBox, const char*> kEndings{{"", "continue", "randomcontinue"}};
  return std::string("obj_main_menu_box") + "LCR"[part_] + kEndings[whole];
}

// This decides the look alone. The controller repeats the same conditions when a box is tapped, so
// a change to one needs the same change in the other.
void TitleBoxPiece::show_availability(const TitleController& title) {
  const bool lit =
      whole == TitleBox::kStart ||
      (whole == TitleBox::kContinueCampaign ? title.correctlevel != 0 : title.randomlevel);
  sprite = lit ? &kLitPieces[part_] : &kGreyPieces[part_];
}

// The pieces are 90 wide and placed by their centres, so a box at x 604 has them at 514, 604 and
// 694.
void place_title_box(Room& room, TitleBox box, Point centre) {
  const Point spacing{kPieceSize.width, 0};
  room.place<TitleBoxPiece>(centre - spacing, box, TitleBoxPiece::kLeft);
  room.place<TitleBoxPiece>(centre, box, TitleBoxPiece::kCentre);
  room.place<TitleBoxPiece>(centre + spacing, box, TitleBoxPiece::kRight);
}

LinkButton::LinkButton(WebPage page) : MenuButton(kLinks[page].sprite), page_(page) {}

void LinkButton::draw(const Game&, Canvas& canvas) const {
  draw_self(canvas);
  canvas.text(captionfont, kLinks[page_].caption, position() + kCaptionOffset);
}

std::string LinkButton::type_name() const { return std::string(kLinks[page_].type_name); }

void LinkButton::pressed(Game& game) {
  game.open_page(page_);
  play(game, kConfirmClick);
}

ResetButton::ResetButton(bool has_progress)
    : MenuButton(has_progress ? spr_resetfilesavesbutton : spr_resetfilesavesbuttongrey) {}

void ResetButton::draw(const Game&, Canvas& canvas) const {
  draw_self(canvas);
  canvas.text(captionfont, "Reset", position() + kCaptionOffset);
}

void ResetButton::turn_grey() { sprite = &spr_resetfilesavesbuttongrey; }

void ResetButton::pressed(Game& game) {
  // The sprite doubles as the record of whether there is anything to reset, and it is compared by
  // address, so a copy of the lit sprite would not count. The second test keeps a further press
  // from opening another box on top.
  if (sprite != &spr_resetfilesavesbutton || game.room.exists<ResetBox>()) return;
  game.room.create_in_view<ResetBox>(kResetBoxAt, *this);
  play(game, kMenuClick);
}

}  // namespace oozeholm
