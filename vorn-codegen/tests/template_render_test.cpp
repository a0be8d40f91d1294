// The slot renderer: what it fills, and every way a template and its values can disagree.
#include <gtest/gtest.h>

#include <vector>

#include "template_render.hpp"

namespace vorn::codegen {
namespace {

std::expected<std::string, std::string> render(std::string_view text, std::vector<Slot> slots) {
  return render_template(text, slots);
}

TEST(TemplateRender, FillsEverySlotOnceValuesAreNotScannedAgain) {
  EXPECT_EQ(render("a @@x@@ b @@y_2@@ c @@x@@", {{"x", "1"}, {"y_2", "two"}}), "a 1 b two c 1");
  // A value that looks like a slot is text, and single @ signs are text too.
  EXPECT_EQ(render("[@@v@@] @mipmap", {{"v", "@@v@@"}}), "[@@v@@] @mipmap");
  EXPECT_EQ(render("no slots", {}), "no slots");
  EXPECT_EQ(render("@@a@@@@b@@", {{"a", ""}, {"b", "B"}}), "B");
}

TEST(TemplateRender, MismatchesAreErrors) {
  const struct {
    const char* text;
    std::vector<Slot> slots;
    const char* error;
  } cases[] = {
      {"a @@missing@@", {}, "no value for slot missing"},
      {"a @@x@@", {{"x", "1"}, {"extra", "2"}}, "slot extra is not in the template"},
      {"a @@x", {{"x", "1"}}, "unterminated slot at offset 2"},
      {"a @@X Y@@", {}, "malformed slot name \"X Y\""},
      {"a @@@@", {}, "malformed slot name \"\""},
  };
  for (const auto& c : cases) {
    const auto result = render(c.text, c.slots);
    ASSERT_FALSE(result) << c.text;
    EXPECT_EQ(result.error(), c.error) << c.text;
  }
}

TEST(TemplateRenderDeathTest, FillAbortsOnADefect) {
  EXPECT_DEATH(fill("@@x@@", {}), "template defect: no value for slot x");
}

}  // namespace
}  // namespace vorn::codegen
