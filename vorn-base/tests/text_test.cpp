/*
 * Tests for the ASCII text helpers and for join_path: trimming only ASCII space, case folding of
 * ASCII letters only, line splitting that drops carriage returns and leaves the unread rest
 * visible, and joining paths without doubled slashes.
 */
#include "vorn/base/path.hpp"
#include "vorn/base/text.hpp"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace vorn::base::text {
namespace {

std::vector<std::string> all_lines(std::string_view text) {
  std::vector<std::string> lines;
  // The loop ends when next returns nullopt.
  for (Lines cursor(text); auto line = cursor.next();) lines.emplace_back(*line);
  return lines;
}

TEST(Text, TrimsAsciiSpaceOnly) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  a b \t\r\n", "a b"}, {"\v\fx\f", "x"}, {"", ""}, {" \t ", ""},
      {"\xC2\xA0" "a", "\xC2\xA0" "a"},  // no-break space is not ASCII
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trim(text), trimmed) << text;
  EXPECT_EQ(trim_end("  a \n"), "  a");
}

TEST(Text, ComparesAsciiLettersWithoutCase) {
  EXPECT_TRUE(iequals("Bearer", "bEARER"));
  EXPECT_TRUE(iequals("", ""));
  EXPECT_FALSE(iequals("Bearer", "Bearer "));
  EXPECT_FALSE(iequals("\xC3\x89", "\xC3\xA9"));  // É and é: only ASCII folds
  EXPECT_TRUE(istarts_with("X-Forwarded-For: a", "x-forwarded-for:"));
  EXPECT_FALSE(istarts_with("X-Forwarded", "x-forwarded-for:"));
}

TEST(Text, SplitsLinesDroppingCarriageReturns) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\n\nc", {"a", "b", "", "c"}},
      {"\n", {""}},
      {"x\r", {"x"}},
  };
  // A trailing newline adds no empty line, a lone newline gives one empty line, and a carriage
  // return is dropped even without a newline after it.
  for (const auto& [text, lines] : cases) EXPECT_EQ(all_lines(text), lines) << text;
}

TEST(Text, LinesLeaveTheRestUnread) {
  Lines lines("first\nsecond\nthird");
  EXPECT_EQ(lines.next(), "first");
  // rest is what next has not handed out yet.
  EXPECT_EQ(lines.rest(), "second\nthird");
}

TEST(Path, JoinAvoidsDoubledSeparators) {
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"/p", "project.ron", "/p/project.ron"}, {"/p/", "project.ron", "/p/project.ron"},
      {"", "project.ron", "project.ron"},      {"/", "b", "/b"},
      {"a", "/abs", "/abs"},
  };
  // An absolute name replaces the directory, and an empty directory leaves the name as it is.
  for (const auto& [dir, name, joined] : cases) EXPECT_EQ(join_path(dir, name), joined) << dir << " + " << name;
}

}  // namespace
}  // namespace vorn::base::text
