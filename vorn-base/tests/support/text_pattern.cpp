/*
 * Regular-expression helpers for tests. Each TextPattern compiles its pattern once, in the
 * constructor, into a Compiled holding a std::regex, and every const method runs a standard regex
 * algorithm over that shared regex, which is never modified. Match results are turned into Groups,
 * the whole match first and then each capture as a std::string.
 */
#include "text_pattern.hpp"

#include <iterator>
#include <regex>

namespace vorn::test_support {

struct TextPattern::Compiled {
  std::regex regex;
};

namespace {

// A capture that did not take part in the match becomes an empty string.
TextPattern::Groups groups_of(const std::cmatch& match) {
  TextPattern::Groups groups;
  groups.reserve(match.size());
  for (const auto& group : match) groups.push_back(group.str());
  return groups;
}

}  // namespace

// std::regex throws std::regex_error for a malformed pattern, so construction fails rather than a
// later call.
TextPattern::TextPattern(std::string_view pattern)
    : compiled_(std::make_unique<const Compiled>(Compiled{std::regex(pattern.begin(), pattern.end())})) {}

// Defined here, where Compiled is complete, so unique_ptr can delete it.
TextPattern::~TextPattern() = default;

bool TextPattern::matches(std::string_view text) const {
  return std::regex_match(text.begin(), text.end(), compiled_->regex);
}

bool TextPattern::occurs_in(std::string_view text) const {
  return std::regex_search(text.begin(), text.end(), compiled_->regex);
}

std::optional<TextPattern::Groups> TextPattern::match(std::string_view text) const {
  std::cmatch found;
  // Pointer bounds rather than string_view iterators so the results fit std::cmatch.
  if (!std::regex_match(text.data(), text.data() + text.size(), found, compiled_->regex)) return std::nullopt;
  return groups_of(found);
}

std::optional<TextPattern::Groups> TextPattern::search(std::string_view text) const {
  std::cmatch found;
  if (!std::regex_search(text.data(), text.data() + text.size(), found, compiled_->regex)) return std::nullopt;
  return groups_of(found);
}

std::vector<TextPattern::Groups> TextPattern::search_all(std::string_view text) const {
  std::vector<Groups> all;
  // A default-constructed iterator is the end; each step finds the next match after the previous
  // one.
  for (std::cregex_iterator it(text.data(), text.data() + text.size(), compiled_->regex), end; it != end; ++it) {
    all.push_back(groups_of(*it));
  }
  return all;
}

std::string TextPattern::replace_all(std::string_view text, std::string_view format) const {
  std::string result;
  // The format uses ECMAScript syntax, such as $& for the whole match and $1 for the first group.
  std::regex_replace(std::back_inserter(result), text.begin(), text.end(), compiled_->regex, std::string(format));
  return result;
}

// These compile the pattern again on every call.
bool full_match(std::string_view text, std::string_view pattern) { return TextPattern(pattern).matches(text); }

bool contains_match(std::string_view text, std::string_view pattern) { return TextPattern(pattern).occurs_in(text); }

}  // namespace vorn::test_support
