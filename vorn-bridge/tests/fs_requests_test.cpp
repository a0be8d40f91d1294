/*
 * Checks pure path helpers: containment compares a root and a target path component by component,
 * resolved_text renders a path with forward slashes and no Windows extended prefix, and
 * parent_part takes the parent of a path as written.
 */
#include "tools/fs_requests.hpp"

#include <gtest/gtest.h>

#include "tools/fs_paths.hpp"

namespace vorn::bridge {
namespace {

TEST(FsRequests, ContainmentIsComparedComponentByComponent) {
  struct Case {
    const char* root;
    const char* target;
    Containment expected;
  };
  // A trailing slash on the root makes no difference, and "/p/root2" is outside even though its
  // text starts with "/p/root".
  const Case cases[] = {
      {"/p/root", "/p/root", Containment::same},
      {"/p/root/", "/p/root", Containment::same},
      {"/p/root", "/p/root/a", Containment::inside},
      {"/p/root", "/p/root/a/b.txt", Containment::inside},
      {"/p/root", "/p/root2", Containment::outside},  // shares the prefix only
      {"/p/root", "/p/roo", Containment::outside},
      {"/p/root", "/p", Containment::outside},
      {"/p/root", "/q/root/a", Containment::outside},
      {"/", "/anything", Containment::inside},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(containment(c.root, c.target), c.expected) << c.root << " vs " << c.target;
  }
}

TEST(FsRequests, ResolvedTextUsesSlashesWithoutExtendedPrefix) {
  EXPECT_EQ(resolved_text("/home/ann/p"), "/home/ann/p");
  EXPECT_EQ(resolved_text(R"(\\?\C:\Users\ann)"), "C:/Users/ann");
  EXPECT_EQ(resolved_text("/a\xFF"), "/a\xEF\xBF\xBD");
}

TEST(FsPaths, ParentPartFollowsThePathAsWritten) {
  // The root and the empty string have no parent and give nullopt. A single name gives an empty
  // parent, and repeated slashes are kept as written.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"a/b/c.txt", "a/b"}, {"a/b/", "a"},       {"a", ""},          {"/a", "/"},
      {"/", std::nullopt},  {"", std::nullopt},  {"//a//b", "//a"},  {"/a/b", "/a"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(parent_part(path), expected) << path;
}

}  // namespace
}  // namespace vorn::bridge
