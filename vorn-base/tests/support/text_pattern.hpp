// ECMAScript regular expressions for tests, compiled in this one library: <regex> costs every
// file that includes it seconds of compile time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::test_support {

// A std::regex with its default (ECMAScript) grammar. The groups of a match are its texts,
// the whole match first.
class TextPattern {
 public:
  using Groups = std::vector<std::string>;

  explicit TextPattern(std::string_view pattern);
  ~TextPattern();
  TextPattern(const TextPattern&) = delete;
  TextPattern& operator=(const TextPattern&) = delete;

  // The pattern matches all of `text` (std::regex_match).
  bool matches(std::string_view text) const;
  // The pattern matches somewhere in `text` (std::regex_search).
  bool occurs_in(std::string_view text) const;
  // The groups when the pattern matches all of `text`.
  std::optional<Groups> match(std::string_view text) const;
  // The groups of the first match in `text`.
  std::optional<Groups> search(std::string_view text) const;
  // The groups of each match in `text`, left to right (std::regex_iterator).
  std::vector<Groups> search_all(std::string_view text) const;
  // Every match replaced by `format` (std::regex_replace).
  std::string replace_all(std::string_view text, std::string_view format) const;

 private:
  struct Compiled;
  std::unique_ptr<const Compiled> compiled_;
};

// One-off forms.
bool full_match(std::string_view text, std::string_view pattern);
bool contains_match(std::string_view text, std::string_view pattern);

}  // namespace vorn::test_support
