#include "http/file_cache.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "http/static_files.hpp"
#include "scratch_dir.hpp"

namespace vorn::bridge {
namespace {

using namespace std::chrono_literals;

// A web directory whose files are kept by a cache that keeps files at once (no settling
// time), so that each test can change them right after a read.
class KeptFiles : public ::testing::Test {
 public:
  void SetUp() override { dir.write("web/app.js", "first version"); }

  StaticLookup lookup() { return StaticLookup{"web", WorkingDirFallback::serve, &cache}; }
  // What the I/O thread answers, when it can answer alone.
  std::optional<std::string> kept(std::string_view path) {
    auto answer = resolve_kept_file(lookup(), path);
    if (!answer) return std::nullopt;
    EXPECT_TRUE(answer->kept);
    return *answer->kept;
  }
  // What the fast pool answers.
  std::string served(std::string_view path) {
    auto answer = resolve_file(lookup(), path);
    return answer.kept ? *answer.kept : answer.body;
  }
  // Swaps in a new file under the same name, as editors and build tools save.
  void replace(const std::string& relative, std::string_view content) {
    dir.write(relative + ".new", content);
    std::filesystem::rename(dir.path() / (relative + ".new"), dir.path() / relative);
  }

  testing::ScratchDir dir{true};
  StaticFileCache cache{0ns};
};

TEST_F(KeptFiles, KeptAfterTheFirstReadWithItsContentType) {
  EXPECT_EQ(kept("/app.js"), std::nullopt);
  EXPECT_EQ(served("/app.js"), "first version");
  EXPECT_EQ(kept("/app.js"), "first version");
  const auto answer = resolve_kept_file(lookup(), "/app.js");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status_text, "200 OK");
  EXPECT_EQ(answer->content_type, "application/javascript");
  // The /fs forms name any file of the machine: read each time, never kept.
  for (const auto* form : {"/fs/web/app.js", "/fs?path=web%2Fapp.js", "/fs/web/other.js"}) {
    dir.write("web/other.js", "other");
    EXPECT_NE(served(form), "") << form;
    EXPECT_EQ(kept(form), std::nullopt) << form;
  }
  EXPECT_EQ(cache.total_bytes(), std::string("first version").size());
}

TEST_F(KeptFiles, AChangedFileIsReadAfresh) {
  struct Change {
    const char* what;
    void (*apply)(KeptFiles&);
    std::string_view content;
  };
  const Change changes[] = {
      {"replaced by another file of the same size",
       [](KeptFiles& t) { t.replace("web/app.js", "other version"); }, "other version"},
      {"rewritten in place, longer", [](KeptFiles& t) { t.dir.write("web/app.js", "a longer third version"); },
       "a longer third version"},
      {"rewritten in place, same size, its modification time set back",
       [](KeptFiles& t) {
         t.dir.write("web/app.js", "x longer third version");
         const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 100, 0}};
         ASSERT_EQ(::utimensat(AT_FDCWD, "web/app.js", times, 0), 0);
       },
       "x longer third version"},
  };
  for (const auto& change : changes) {
    served("/app.js");
    ASSERT_TRUE(kept("/app.js")) << change.what;
    change.apply(*this);
    EXPECT_EQ(kept("/app.js"), std::nullopt) << change.what;
    EXPECT_EQ(served("/app.js"), change.content) << change.what;
    EXPECT_EQ(kept("/app.js"), change.content) << change.what;
  }
}

TEST_F(KeptFiles, NothingButAnUnchangedRegularFileIsAnswered) {
  served("/app.js");
  // Replaced by a named pipe with no writer: looked at, never opened, so nothing waits.
  ASSERT_EQ(::mkfifo((dir.path() / "web/pipe").c_str(), 0600), 0);
  std::filesystem::rename(dir.path() / "web/pipe", dir.path() / "web/app.js");
  EXPECT_EQ(kept("/app.js"), std::nullopt);
  EXPECT_EQ(resolve_file(lookup(), "/app.js").status_text, "404 Not Found");
  // Removed: gone from the answers too.
  dir.write("web/b.js", "b");
  served("/b.js");
  std::filesystem::remove(dir.path() / "web/b.js");
  EXPECT_EQ(kept("/b.js"), std::nullopt);
  EXPECT_EQ(resolve_file(lookup(), "/b.js").status_text, "404 Not Found");
  // Names refused outright are not looked up at all.
  EXPECT_EQ(kept("/../web/app.js"), std::nullopt);
  EXPECT_EQ(kept("/app.js%00"), std::nullopt);
}

TEST_F(KeptFiles, OnlyFilesWithinTheLimitsAreKept) {
  const std::string largest(StaticFileCache::max_file_bytes, 'a');
  const std::string too_large(StaticFileCache::max_file_bytes + 1, 'b');
  dir.write("web/largest.wasm", largest);
  dir.write("web/too_large.wasm", too_large);
  dir.write("web/empty.js", "");
  EXPECT_EQ(served("/largest.wasm"), largest);
  EXPECT_EQ(kept("/largest.wasm"), largest);
  const auto large = resolve_file(lookup(), "/too_large.wasm");
  EXPECT_TRUE(large.file);  // sent from the open file, as without the cache
  EXPECT_EQ(kept("/too_large.wasm"), std::nullopt);
  // A file that reports no size may still be growing: read each time.
  served("/empty.js");
  EXPECT_EQ(kept("/empty.js"), std::nullopt);
  EXPECT_EQ(cache.total_bytes(), largest.size());
}

TEST_F(KeptFiles, TheBudgetIsNeverExceeded) {
  const std::string block(StaticFileCache::max_file_bytes, 'c');
  const auto files = StaticFileCache::max_total_bytes / StaticFileCache::max_file_bytes + 3;
  for (std::size_t i = 0; i < files; ++i) {
    const auto name = "web/f" + std::to_string(i) + ".js";
    dir.write(name, block);
    EXPECT_EQ(served("/f" + std::to_string(i) + ".js"), block);
    EXPECT_LE(cache.total_bytes(), StaticFileCache::max_total_bytes);
    EXPECT_EQ(kept("/f" + std::to_string(i) + ".js"), block);  // the newest is always kept
  }
}

TEST(FileCacheSettling, AFileChangedJustNowIsNotKept) {
  testing::ScratchDir dir{true};
  dir.write("web/fresh.js", "fresh");
  StaticFileCache cache;  // the default settling time
  const StaticLookup lookup{"web", WorkingDirFallback::serve, &cache};
  EXPECT_EQ(resolve_file(lookup, "/fresh.js").body, "fresh");
  EXPECT_FALSE(resolve_kept_file(lookup, "/fresh.js"));
  EXPECT_EQ(cache.total_bytes(), 0u);
}

}  // namespace
}  // namespace vorn::bridge
