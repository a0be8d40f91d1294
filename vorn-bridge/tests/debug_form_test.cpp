/*
 * Checks quoted_form and list_form, which render text and lists of text in a quoted, escaped form
 * used in log lines.
 */
#include "app/debug_form.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

TEST(DebugForm, QuotedTextEscapesWhatWouldBreakTheLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"/home/ann/proj/a.txt", R"("/home/ann/proj/a.txt")"},
      {R"(C:\Users\x "y")", R"("C:\\Users\\x \"y\"")"},
      {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
      {std::string("nul\0x", 5), R"("nul\0x")"},
      {"\x1b[0m\x7f", R"("\u{1b}[0m\u{7f}")"},
      {"café ⚡", "\"café ⚡\""},
      {"\xC2\x85", R"("\u{85}")"},  // a C1 control character
      {"bad\xFFz\xC3", R"("bad\xFFz\xC3")"},
      {"it's", R"("it's")"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(quoted_form(text), expected) << expected;
}

TEST(DebugForm, Lists) {
  EXPECT_EQ(list_form({}), "[]");
  // Each element is quoted and escaped as quoted_form does, joined with ", " inside brackets.
  EXPECT_EQ(list_form({"run", "--release", "cargo"}), R"(["run", "--release", "cargo"])");
  EXPECT_EQ(list_form({"shell", "say \"hi\""}), R"(["shell", "say \"hi\""])");
}

}  // namespace
}  // namespace vorn::bridge
