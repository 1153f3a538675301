/*
 * Splits the text into statements and hands out their words, each of which is removed once it is
 * asked for. What then remains makes finish() throw, so misspelt or surplus words do not pass
 * unnoticed. The words are views into the text, which must outlive the statements. The functions
 * at the end turn single words into numbers, pairs and choices, and throw when the whole word does
 * not fit.
 */
#include "islands/file/statement.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace oozeholm {
namespace {

// The carriage return is among them, so that lines ending in "\r\n" read the same.
constexpr std::string_view kBlanks = " \t\r";

[[noreturn]] void reject(std::string_view word, const std::string& reason) {
  throw std::runtime_error("\"" + std::string(word) + "\" " + reason);
}

bool is_plain(std::string_view word) { return word.find('=') == std::string_view::npos; }

/// Cuts off the text up to the first of the separators, and that separator.
std::string_view take_until(std::string_view& text, std::string_view separators) {
  const std::string_view part = text.substr(0, text.find_first_of(separators));
  // Without a separator the part is all of the text, and the limit keeps the cut from going beyond
  // its end.
  text.remove_prefix(std::min(part.size() + 1, text.size()));
  return part;
}

// The number must fill the whole word: 12x is refused, as are an empty word and a number too large
// for the type.
template <class Number>
Number parsed(std::string_view word, const std::string& kind) {
  Number number{};
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) reject(word, "is not a " + kind);
  return number;
}

}  // namespace

// There must be at least one word, the keyword.
Statement::Statement(int line, std::vector<std::string_view> words)
    : line_(line), keyword_(words.front()), unused_(words.begin() + 1, words.end()) {}

bool Statement::has_words() const { return std::ranges::any_of(unused_, is_plain); }

// Pairs in between are passed over, so they may stand anywhere in the statement.
std::string_view Statement::word() {
  const auto found = std::ranges::find_if(unused_, is_plain);
  if (found == unused_.end()) reject(keyword_, "needs another word");
  const std::string_view word = *found;
  unused_.erase(found);
  return word;
}

// A flag is a plain word like any other, so readers must take their ordered words first. Repeated
// flags are all removed together.
bool Statement::flag(std::string_view name) { return std::erase(unused_, name) > 0; }

std::optional<std::string_view> Statement::option(std::string_view key) {
  for (auto pair = unused_.begin(); pair != unused_.end(); ++pair) {
    std::string_view rest = *pair;
    // Plain words are left out first, or else a bare "at" would pass for the key with an empty
    // value. A second pair with the same key stays behind for finish() to refuse.
    if (is_plain(rest) || take_until(rest, "=") != key) continue;
    unused_.erase(pair);
    return rest;
  }
  return std::nullopt;
}

std::string_view Statement::value(std::string_view key) {
  const auto found = option(key);
  if (!found) reject(key, "is missing");
  return *found;
}

int Statement::number(std::string_view key) { return whole_number_in(value(key)); }

// The default is for a missing key only. A malformed value still throws.
int Statement::number(std::string_view key, int otherwise) {
  const auto found = option(key);
  return found ? whole_number_in(*found) : otherwise;
}

void Statement::finish() const {
  if (!unused_.empty()) reject(unused_.front(), "does not belong here");
}

std::vector<Statement> statements_of(std::string_view text) {
  std::vector<Statement> statements;
  std::vector<std::string_view> words;
  int first_line = 1;
  for (int line = 1; !text.empty(); ++line) {
    std::string_view whole = take_until(text, "\n");
    std::string_view rest = take_until(whole, "#");
    // Empty lines and lines with only a comment from their first column do not end a statement, so
    // it may continue after them.
    if (!rest.empty() && kBlanks.find(rest.front()) == std::string_view::npos) {
      if (!words.empty()) statements.emplace_back(first_line, words);
      words.clear();
      // Errors name the line on which the statement begins, not the continuation.
      first_line = line;
    }
    while (!rest.empty()) {
      const std::string_view word = take_until(rest, kBlanks);
      // Blanks in a row yield empty parts, which are dropped.
      if (!word.empty()) words.push_back(word);
    }
  }
  if (!words.empty()) statements.emplace_back(first_line, words);
  return statements;
}

double number_in(std::string_view word) { return parsed<double>(word, "number"); }

int whole_number_in(std::string_view word) { return parsed<int>(word, "whole number"); }

Point pair_in(std::string_view word) {
  if (word.find(',') == std::string_view::npos) reject(word, "is not a pair of numbers");
  // Must come before the other number is read, because it cuts the first one off the word. 1,2,3
  // leaves 2,3, which is refused.
  const double x = number_in(take_until(word, ","));
  return {x, number_in(word)};
}

int choice_in(std::string_view word, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, word);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  std::string choices;
  for (const std::string_view name : names) choices.append(" ").append(name);
  reject(word, "is none of:" + choices);
}

}  // namespace oozeholm
