/*
 * Turns a line of text into an action on a running game, or a question about it, and the outcome
 * into a line of JSON. Driver::answer builds a Command, which splits the line into words, finds
 * the first in a table of verbs and calls its handler; the handler reads its arguments by their
 * position. A refusal is a thrown std::runtime_error, which answer turns into an error object. Of
 * the verbs, only step and tap go through Driver::step, which runs the frames. The names of
 * started sounds gather in the driver across commands until they are asked for.
 */
#include "drive/driver.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "app/room_builder.h"
#include "app/type_names.h"
#include "desktop/screenshot.h"
#include "platform/fields.h"

namespace oozeholm {
namespace {

using Json = nlohmann::ordered_json;

// The type matters: Driver::answer catches std::runtime_error, and another kind of exception would
// pass through it.
[[noreturn]] void refuse(const std::string& why) { throw std::runtime_error(why); }

/// Whole numbers go without a decimal point.
Json number(double value) {
  // Below 1e15 a double holds every whole number exactly, so the conversion loses nothing: 3.0
  // goes out as 3, and 2.5 stays as it is. Infinities fail the second test and NaN the first, so
  // neither is converted.
  if (value == std::floor(value) && std::abs(value) < 1e15) return static_cast<long long>(value);
  return value;
}

Json describe(Instance& instance) {
  const Box box = instance.box();
  const std::string_view clan_word = instance.palette ? instance.palette->word : "";
  Json json{{"id", instance.id()},
            {"type", instance.type_name()},
            {"x", number(instance.x)},
            {"y", number(instance.y)},
            {"sprite", instance.sprite ? with_word(instance.sprite->name, clan_word) : ""},
            {"image_index", number(instance.image_index)},
            {"depth", number(instance.depth)},
            {"visible", instance.visible ? 1 : 0},
            {"box", {number(box.left), number(box.top), number(box.right), number(box.bottom)}},
            {"direction", number(instance.direction())},
            {"speed", number(instance.speed)},
            {"image_speed", number(instance.image_speed)},
            {"image_xscale", number(instance.image_xscale)},
            {"image_angle", number(instance.image_angle)}};
  Fields fields;
  instance.describe(fields);
  // These come last, so a field with the same name as one above replaces its value.
  for (const Fields::Field& field : fields.all()) json[field.name] = number(field.value);
  return json;
}

/// The instance's own fields, and those that every instance has.
Fields pokable_fields(Instance& instance) {
  // The setters below hold a reference to the instance, so the result must not outlive it.
  Fields fields;
  instance.describe(fields);
  fields.add("x", instance.x);
  fields.add("y", instance.y);
  fields.add("depth", instance.depth);
  fields.add("visible", instance.visible);
  fields.add("speed", instance.speed);
  fields.add("image_index", instance.image_index);
  fields.add("image_speed", instance.image_speed);
  fields.add("image_xscale", instance.image_xscale);
  fields.add("image_angle", instance.image_angle);
  fields.add("direction", instance.direction(), -Fields::kLimit, Fields::kLimit,
             [&instance](double degrees) { instance.set_direction(degrees); });
  for (int which = 0; which < Instance::kTimers; ++which) {
    // Setting a timer drops the fraction: 2.7 arms it with 2 frames.
    fields.add(
        "timer" + std::to_string(which), instance.frames_left(which), -1, Fields::kLimit,
        [&instance, which](double frames) { instance.arm(which, static_cast<int>(frames)); });
  }
  return fields;
}

// The result points into the given fields. A temporary will do as long as the whole use stays in
// one expression, as in get, set and poke.
const Fields::Field& field_named(const Fields& fields, const std::string& name) {
  const Fields::Field* field = fields.find(name);
  if (!field) refuse("nothing is called " + name);
  return *field;
}

// Both checks come before the write, so a refused value leaves the field as it was. The limits
// themselves are allowed.
void assign(const Fields::Field& field, double value) {
  if (!field.assign) refuse(field.name + " cannot be set");
  if (value < field.low || value > field.high) refuse("out of range for " + field.name);
  field.assign(value);
}

}  // namespace

/// One line, split into words, and what each verb does with them.
class Driver::Command {
 public:
  Command(Driver& driver, const std::string& line) : driver_(driver), game_(driver.game_) {
    std::istringstream text(line);
    // Words end at white space and there is no quoting, so no argument, not even a file name, can
    // contain a space.
    for (std::string word; text >> word;) words_.push_back(word);
  }

  Json run() {
    struct Verb {
      std::string_view name;
      // Without the verb itself.
      std::size_t arguments;
      Json (Command::*action)();
    };
    static constexpr Verb kVerbs[] = {
        {"step", 1, &Command::step},
        {"press", 2, &Command::press},
        {"move", 2, &Command::move},
        {"release", 0, &Command::release},
        {"tap", 2, &Command::tap},
        {"view", 0, &Command::view},
        {"look", 2, &Command::look},
        {"room", 1, &Command::room},
        {"list", 1, &Command::list},
        {"get", 1, &Command::get},
        {"set", 2, &Command::set},
        {"poke", 3, &Command::poke},
        {"texts", 0, &Command::texts},
        {"sounds", 0, &Command::sounds},
        {"screenshot", 1, &Command::screenshot},
    };
    if (words_.empty()) refuse("empty command");
    const Verb* verb = std::ranges::find(kVerbs, words_[0], &Verb::name);
    if (verb == std::end(kVerbs)) refuse("unknown command " + words_[0]);
    // The exact count is checked here once, so that the handlers can index the words without
    // looking.
    if (words_.size() != verb->arguments + 1) {
      refuse(words_[0] + " takes " + std::to_string(verb->arguments) + " arguments");
    }
    return (this->*verb->action)();
  }

 private:
  template <class Number>
  Number parsed(std::size_t index) const {
    const std::string& word = words_[index];
    Number value{};
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be read: 12px is refused, and so is 1.5 where a whole number is wanted.
    // The comparison is negated because from_chars accepts nan, which fails every comparison and
    // so is refused here.
    if (error != std::errc() || stop != word.data() + word.size() ||
        !(std::abs(static_cast<double>(value)) <= Fields::kLimit)) {
      refuse("not a usable number: " + word);
    }
    return value;
  }
  Point point() const { return {parsed<double>(1), parsed<double>(2)}; }
  Json status() const { return {{"frame", game_.frame()}, {"room", name_of(game_.room_id())}}; }

  Fields globals() const {
    Fields fields;
    game_.globals.describe(fields);
    return fields;
  }

  Json step() {
    const int frames = parsed<int>(1);
    if (frames < 0) refuse("cannot step backward");
    driver_.step(frames);
    return status();
  }

  Json press() {
    game_.pointer.report_press(point());
    return status();
  }

  Json move() {
    game_.pointer.report_move(point());
    return status();
  }

  Json release() {
    game_.pointer.report_release();
    return status();
  }

  // The frame in between lets the game run once with the pointer down; otherwise press and release
  // would fall between the same two frames. A bad number is refused in press, before a frame has
  // run.
  Json tap() {
    press();
    driver_.step(1);
    release();
    driver_.step(1);
    return status();
  }

  Json view() {
    const Room& room = game_.room;
    return {{"x", number(room.view().x)},
            {"y", number(room.view().y)},
            {"room_width", number(room.size.width)},
            {"room_height", number(room.size.height)}};
  }

  Json look() {
    // The command names the centre of the wanted view, while the room keeps its corner. Near an
    // edge the view may end up elsewhere, which is why the answer reports it.
    game_.room.set_view(game_.room.view_within_room(point() - kViewCentre));
    return view();
  }

  Json room() {
    const auto room = room_named(words_[1]);
    if (!room) refuse("no room is called " + words_[1]);
    game_.enter_afresh(*room);
    return status();
  }

  Json list() {
    const std::string& type = words_[1];
    Json found = Json::array();
    for (Instance& each : game_.room.all<Instance>()) {
      if (each.type_name() == type || each.parent_name() == type) found.push_back(describe(each));
    }
    // An empty list is a proper answer for a type that has no instances now. Only a name that is
    // no type at all is refused.
    if (found.empty() && !is_type_name(type)) refuse("no type is called " + type);
    return found;
  }

  Json get() { return number(field_named(globals(), words_[1]).value); }

  Json set() {
    assign(field_named(globals(), words_[1]), parsed<double>(2));
    return status();
  }

  Json poke() {
    const auto id = parsed<InstanceId>(1);
    Instance* instance = game_.room.all<Instance>()
                             .where([id](const auto& each) { return each.id() == id; })
                             .first();
    if (!instance) refuse("no active instance has the id " + words_[1]);
    assign(field_named(pokable_fields(*instance), words_[2]), parsed<double>(3));
    return status();
  }

  Json texts() {
    Json found = Json::array();
    // The texts are taken from the list of drawings, so nothing has to be painted.
    for (const auto& drawing : game_.draw()) {
      if (const auto* text = std::get_if<TextDrawing>(&drawing)) found.push_back(text->text);
    }
    return found;
  }

  Json sounds() {
    // Fetches what was queued since the last frame, for instance by entering a room. The exchange
    // then empties the list, so a sound is reported once.
    driver_.collect_sounds();
    return std::exchange(driver_.sounds_, {});
  }

  Json screenshot() {
    driver_.screenshot(words_[1]);
    return status();
  }

  Driver& driver_;
  Game& game_;
  std::vector<std::string> words_;
};

Driver::Driver(const std::string& data_dir, std::uint32_t clock)
    : game_({data_dir, [clock] { return clock; }}, build_room) {}

// Defined here, where Screenshots is a complete type, which the unique_ptr needs in order to
// delete it.
Driver::~Driver() = default;

std::string Driver::answer(const std::string& line) {
  Json json;
  try {
    json = Command(*this, line).run();
  } catch (const std::runtime_error& error) {
    json = {{"error", error.what()}};
  }
  // No indentation keeps the answer on one line. An error may echo the command's own words, so
  // bytes that are not UTF-8 are replaced; by default dump would throw, and outside the try.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Driver::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    game_.run_frame();
    collect_sounds();
  }
  // A script may look at the files as soon as it has its answer.
  game_.storage.finish_saving();
}

void Driver::collect_sounds() {
  for (const SoundCommand& command : game_.audio.take_commands()) {
    // Commands other than starts are taken from the queue too, and dropped. The list holds views,
    // so the sounds' names must live until they are asked for.
    if (command.action == SoundCommand::kStart) sounds_.push_back(command.sound->name);
  }
}

void Driver::screenshot(const std::string& file) {
  // Made for the first picture and then kept, so a run without pictures does without it.
  if (!screenshots_) screenshots_ = std::make_unique<Screenshots>();
  screenshots_->paint(game_.draw());
  screenshots_->save(file);
}

}  // namespace oozeholm
