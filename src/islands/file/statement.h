// One statement of an island's file: a keyword, then words and `key=value` pairs.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace oozeholm {

/// Whatever is asked of it is used up. Everything throws when the text is not as expected.
class Statement {
 public:
  Statement(int line, std::vector<std::string_view> words);

  int line() const { return line_; }
  std::string_view keyword() const { return keyword_; }

  bool has_words() const;
  /// The next word that is not a pair.
  std::string_view word();
  bool flag(std::string_view name);
  std::optional<std::string_view> option(std::string_view key);
  std::string_view value(std::string_view key);
  int number(std::string_view key);
  int number(std::string_view key, int otherwise);

  /// Throws when something has not been used.
  void finish() const;

 private:
  int line_;
  std::string_view keyword_;
  std::vector<std::string_view> unused_;
};

/// A line that begins with a space continues the one before, and `#` begins a comment.
std::vector<Statement> statements_of(std::string_view text);

double number_in(std::string_view word);
int whole_number_in(std::string_view word);
/// Two numbers with a comma between them.
Point pair_in(std::string_view word);
/// The word's position among the names.
int choice_in(std::string_view word, std::span<const std::string_view> names);

}  // namespace oozeholm
