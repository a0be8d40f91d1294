#include "http/static_files.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "scratch_dir.hpp"

namespace vorn::bridge {
namespace {

TEST(UrlDecode, PercentSequencesOnly) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/img/a%20b.png", "/img/a b.png"},
      {"a+b", "a+b"},
      {"%2Ftmp%2fa.png", "/tmp/a.png"},
      {"%41%4a%4A", "AJJ"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%4g", "%4g"},
      {"%%41", "%A"},
      {"%g1%41", "%g1A"},
      {"%00", std::string_view("\0", 1)},
      {"%C3%A9", "\xC3\xA9"},
      {"%FF", "\xEF\xBF\xBD"},
      {"%C3", "\xEF\xBF\xBD"},
      {"", ""},
  };
  for (const auto& [text, decoded] : cases) EXPECT_EQ(url_decode(text), decoded) << text;
}

TEST(MimeType, ExtensionOfTheLastComponent) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"web/app.js", "application/javascript"},
      {"a.css", "text/css"},
      {"a.png", "image/png"},
      {"a.jpg", "image/jpeg"},
      {"a.jpeg", "image/jpeg"},
      {"a.svg", "image/svg+xml"},
      {"index.html", "text/html; charset=utf-8"},
      {"app.wasm", "application/wasm"},
      {"a.json", "application/json"},
      {"App.JS", "application/octet-stream"},
      {"a.htm", "application/octet-stream"},
      {"a.mjs", "application/octet-stream"},
      {"a.txt", "application/octet-stream"},
      {"Makefile", "application/octet-stream"},
      {".js", "application/octet-stream"},
      {"dir.js/file", "application/octet-stream"},
      {"a.", "application/octet-stream"},
      {"archive.tar.json", "application/json"},
      {"/etc/hostname", "application/octet-stream"},
      {"..", "application/octet-stream"},
      {"x/..", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(mime_type(path), type) << path;
}

// A web directory inside a scratch working directory.
class ResolveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("web/index.html", "<html>");
    dir.write("web/app.wasm", std::string("\0asm", 4));
    dir.write("web/App.JS", "js");
    dir.write("web/img/a b.png", "png");
    dir.write("web/assets/.keep", "");
    dir.write("notes.txt", "from the working directory");
    dir.write("vorn_telemetry.db", "secret");
  }
  FileResponse get(std::string_view path, WorkingDirFallback fallback = WorkingDirFallback::serve) const {
    return resolve_file(StaticLookup{"web", fallback}, path);
  }
  testing::ScratchDir dir{true};
};

TEST_F(ResolveFile, WebDirectoryLookups) {
  struct Case {
    std::string_view path;
    std::string_view status;
    std::string_view type;
    std::string_view body;
  };
  const Case cases[] = {
      {"/", "200 OK", "text/html; charset=utf-8", "<html>"},
      {"/?bridge_port=9800", "200 OK", "text/html; charset=utf-8", "<html>"},
      {"/index.html", "200 OK", "text/html; charset=utf-8", "<html>"},
      {"//index.html", "200 OK", "text/html; charset=utf-8", "<html>"},
      {"/index.html?v=2", "404 Not Found", "text/plain", "Not Found"},
      {"/App.JS", "200 OK", "application/octet-stream", "js"},
      {"/img/a%20b.png", "200 OK", "image/png", "png"},
      {"/assets/", "404 Not Found", "text/plain", "Not Found"},
      {"/assets", "404 Not Found", "text/plain", "Not Found"},
      {"/missing.js", "404 Not Found", "text/plain", "Not Found"},
      {"/notes.txt", "200 OK", "application/octet-stream", "from the working directory"},
      // Names that climb out of the web directory, or carry a NUL, are not looked up.
      {"/../notes.txt", "404 Not Found", "text/plain", "Not Found"},
      {"/img/..%2F..%2Fnotes.txt", "404 Not Found", "text/plain", "Not Found"},
      {"/index.html%00.png", "404 Not Found", "text/plain", "Not Found"},
  };
  for (const auto& c : cases) {
    const auto response = get(c.path);
    EXPECT_EQ(response.status_text, c.status) << c.path;
    EXPECT_EQ(response.content_type, c.type) << c.path;
    EXPECT_EQ(response.body, c.body) << c.path;
  }
  EXPECT_EQ(get("/app.wasm").body, std::string("\0asm", 4));
  EXPECT_EQ(get("/app.wasm").content_type, "application/wasm");
}

TEST_F(ResolveFile, WorkingDirectoryFallbackOnlyWhenTrusted) {
  using enum WorkingDirFallback;
  EXPECT_EQ(get("/vorn_telemetry.db", serve).status_text, "200 OK");
  EXPECT_EQ(get("/vorn_telemetry.db", none).status_text, "404 Not Found");
  // Refused whether or not the working directory holds the name: no answer tells which.
  for (const auto* name : {"/vorn_telemetry.db", "/missing.txt"}) {
    const auto refused = get(name, refuse);
    EXPECT_TRUE(refused.refused) << name;
    EXPECT_EQ(refused.status_text, "403 Forbidden") << name;
  }
  for (const auto fallback : {serve, none, refuse}) {
    const auto index = get("/index.html", fallback);
    EXPECT_EQ(index.status_text, "200 OK");
    EXPECT_FALSE(index.refused);
    EXPECT_EQ(get("/../notes.txt", fallback).status_text, "404 Not Found");
  }
}

TEST_F(ResolveFile, FileSystemPaths) {
  const auto absolute = (dir.path() / "notes.txt").string();
  EXPECT_EQ(get("/fs/" + absolute).body, "from the working directory");
  EXPECT_EQ(get("/fs/notes.txt").body, "from the working directory");
  EXPECT_EQ(get("/fs/web/img/a%20b.png").content_type, "image/png");
  EXPECT_EQ(get("/fs?path=" + absolute).body, "from the working directory");
  EXPECT_EQ(get("/fs?path=web%2Fimg%2Fa%20b.png").body, "png");
  EXPECT_EQ(get("/fs?path=notes.txt&x=1").status_text, "404 Not Found");
  EXPECT_EQ(get("/fs/missing").status_text, "404 Not Found");
  // A directory has metadata but no content.
  const auto directory = get("/fs/" + (dir.path() / "web").string());
  EXPECT_EQ(directory.status_text, "500 Internal Server Error");
  EXPECT_EQ(directory.body, "Internal Server Error");
  EXPECT_EQ(directory.content_type, "text/plain");
  EXPECT_EQ(get("/fs/notes.txt%00.png").status_text, "404 Not Found");
}

TEST_F(ResolveFile, LargeFilesAreSentFromTheOpenFile) {
  const std::string at_limit(inline_file_limit, 'a');
  const std::string beyond(inline_file_limit + 1, 'b');
  dir.write("web/at_limit.js", at_limit);
  dir.write("web/beyond.wasm", beyond);
  const auto small = get("/at_limit.js");
  EXPECT_EQ(small.body, at_limit);
  EXPECT_FALSE(small.file);
  const auto large = get("/beyond.wasm");
  EXPECT_EQ(large.status_text, "200 OK");
  EXPECT_EQ(large.content_type, "application/wasm");
  EXPECT_TRUE(large.body.empty());
  ASSERT_TRUE(large.file);
  EXPECT_EQ(large.file->size(), beyond.size());
  std::string content(beyond.size(), '\0');
  EXPECT_EQ(::pread(large.file->fd(), content.data(), content.size(), 0), static_cast<ssize_t>(beyond.size()));
  EXPECT_EQ(content, beyond);
}

TEST_F(ResolveFile, UnreadableAndSpecialFiles) {
  if (::geteuid() != 0) {
    dir.write("locked.txt", "x");
    ::chmod((dir.path() / "locked.txt").c_str(), 0);
    EXPECT_EQ(get("/fs/locked.txt").status_text, "500 Internal Server Error");
  }
  // A named pipe with no writer must not hold the reader; a device must not stream forever.
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(get("/fs/pipe").status_text, "500 Internal Server Error");
  EXPECT_EQ(get("/fs//dev/zero").status_text, "500 Internal Server Error");
  // Files that report size 0 are read to their end, within a limit; a web-directory link
  // to one that has no end is refused like the file itself.
  EXPECT_FALSE(get("/fs//proc/self/status").body.empty());
  EXPECT_EQ(get("/fs//proc/self/pagemap").status_text, "500 Internal Server Error");
  std::filesystem::create_symlink("/proc/self/pagemap", dir.path() / "web/pagemap.bin");
  EXPECT_EQ(get("/pagemap.bin").status_text, "500 Internal Server Error");
  std::filesystem::create_symlink(dir.path() / "pipe", dir.path() / "web/pipe.js");
  EXPECT_EQ(get("/pipe.js").status_text, "404 Not Found");
}

}  // namespace
}  // namespace vorn::bridge
