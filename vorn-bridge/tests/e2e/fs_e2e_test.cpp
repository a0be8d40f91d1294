/*
 * Exercises the bridge's file requests end to end against one bridge process shared by the whole
 * suite, while each test opens its own WebSocket client and temporary folder. Requests are typed
 * values sent through call(), and answers are compared as typed responses, often with a further
 * wait for the matching log line on stdout or stderr. Because LineLog::wait_for scans every line
 * since the bridge started, a log check can also be met by a line written during an earlier test.
 * Error answers carry the operation, the path and the system's message with its errno number, so
 * expected strings are built from the same p() paths the requests use.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "tools_support.hpp"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
using namespace motor;

class FileRequests : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bridge_ = new Bridge(); }
  static void TearDownTestSuite() {
    delete bridge_;
    bridge_ = nullptr;
  }
  static LineLog& out() { return bridge_->process().out(); }
  static LineLog& err() { return bridge_->process().err(); }

  // Sends one request on this test's connection and decodes the answer with call().
  BridgeResponse ask(const BridgeRequest& request) { return call(client_, request); }
  // Joins a relative name onto this test's folder; the results also appear verbatim inside the
  // expected error messages.
  std::string p(const std::string& relative) const { return (dir_.path() / relative).string(); }
  // Wraps a message as the Error response the bridge sends on failure.
  static BridgeResponse error(std::string message) { return response::Error{std::move(message)}; }

  static Bridge* bridge_;
  // SetUpTestSuite has already set bridge_ by the time any fixture is constructed, so the client
  // can connect here.
  WsClient client_{bridge_->ws_port()};
  TempDir dir_;
};
Bridge* FileRequests::bridge_ = nullptr;

// Shared expected value for requests that answer with a bare Ok.
const BridgeResponse ok = response::Ok{};

TEST_F(FileRequests, WriteCreatesParentsAndReadGivesTheBytesBack) {
  const auto path = p("a/b/c.txt");
  // The bytes include a NUL and 0xFF; the read back is compared with a 4-character string built
  // with an explicit length, since the plain literal would end at the NUL.
  EXPECT_EQ(ask(request::WriteFile{path, Bytes{'h', 'i', 0, 0xFF}}), ok);
  EXPECT_EQ(read_file(path), std::string("hi\0\xFF", 4));
  EXPECT_EQ(ask(request::ReadFile{path}), BridgeResponse(response::FileContent{Bytes{'h', 'i', 0, 0xFF}}));
  // The stderr log reports the byte count of each write, then its success.
  EXPECT_TRUE(err().wait_for("[bridge] WriteFile: path=\"" + path + "\" len=4", 2s));
  EXPECT_TRUE(err().wait_for("[bridge] WriteFile OK: \"" + path + "\"", 2s));

  // Relative paths are taken from the bridge's working directory.
  EXPECT_EQ(ask(request::WriteFile{"rel/x.txt", Bytes{'x'}}), ok);
  // A relative path is resolved against the bridge's working directory, not the test's folder.
  EXPECT_EQ(read_file(bridge_->cwd() / "rel/x.txt"), "x");
  // Writing again truncates.
  EXPECT_EQ(ask(request::WriteFile{path, Bytes{}}), ok);
  EXPECT_EQ(read_file(path), "");
}

TEST_F(FileRequests, WriteAndReadFailures) {
  write_file(dir_.path() / "file", "x");
  // "file" is a regular file, so ENOTDIR (20) results; the two cases differ in prefix: a file as
  // the direct parent fails at the write itself, while a missing folder below the file fails while
  // creating parents ("WriteFile mkdir").
  EXPECT_EQ(ask(request::WriteFile{p("file/c.txt"), Bytes{'x'}}),
            error("WriteFile(" + p("file/c.txt") + "): Not a directory (os error 20)"));
  EXPECT_TRUE(err().wait_for("[bridge] WriteFile ERR: Not a directory (os error 20)", 2s));
  EXPECT_EQ(ask(request::WriteFile{p("file/sub/c.txt"), Bytes{'x'}}),
            error("WriteFile mkdir(" + p("file/sub/c.txt") + "): Not a directory (os error 20)"));
  EXPECT_TRUE(err().wait_for("[bridge] WriteFile mkdir error: Not a directory (os error 20)", 2s));
  // A missing path gives ENOENT (2) and a directory gives EISDIR (21); the number in each message
  // is the errno.
  EXPECT_EQ(ask(request::ReadFile{p("missing")}),
            error("ReadFile(" + p("missing") + "): No such file or directory (os error 2)"));
  EXPECT_EQ(ask(request::ReadFile{dir_.path().string()}),
            error("ReadFile(" + dir_.path().string() + "): Is a directory (os error 21)"));
}

// Listing reads each entry's own metadata: a symlink's size is the length of the target path it
// stores, hence link_size and nowhere_size come from the target strings, and even the link to a
// folder reports is_dir false. The dangling link is still listed.
TEST_F(FileRequests, ListingDoesNotFollowLinks) {
  fs::create_directory(dir_.path() / "sub");
  write_file(dir_.path() / "five", "12345");
  fs::create_directory_symlink(dir_.path() / "sub", dir_.path() / "link");
  fs::create_symlink(dir_.path() / "nowhere", dir_.path() / "dangling");
  const auto answer = ask(request::ListDir{dir_.path().string()});
  ASSERT_TRUE(std::holds_alternative<response::DirListing>(answer)) << to_json(answer);
  auto entries = std::get<response::DirListing>(answer).entries;
  // Directory order is not defined, so entries are sorted by name before comparing.
  std::ranges::sort(entries, {}, &DirEntry::name);
  const auto link_size = (dir_.path() / "sub").string().size();
  const auto nowhere_size = (dir_.path() / "nowhere").string().size();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], (DirEntry{"dangling", false, nowhere_size}));
  EXPECT_EQ(entries[1], (DirEntry{"five", false, 5}));
  EXPECT_EQ(entries[2], (DirEntry{"link", false, link_size}));
  // Only the name and flag of "sub" are checked; a folder's size depends on the file system.
  EXPECT_EQ(entries[3].name, "sub");
  EXPECT_TRUE(entries[3].is_dir);

  EXPECT_EQ(ask(request::ListDir{p("missing")}),
            error("ListDir(" + p("missing") + "): No such file or directory (os error 2)"));
}

TEST_F(FileRequests, CreateDirMakesAncestorsAndAcceptsExisting) {
  EXPECT_EQ(ask(request::CreateDir{p("x/y/z")}), ok);
  EXPECT_TRUE(fs::is_directory(dir_.path() / "x/y/z"));
  // Creating the same path again must also answer Ok; a regular file in the path gives ENOTDIR.
  EXPECT_EQ(ask(request::CreateDir{p("x/y/z")}), ok);
  write_file(dir_.path() / "f", "");
  EXPECT_EQ(ask(request::CreateDir{p("f/g")}),
            error("CreateDir(" + p("f/g") + "): Not a directory (os error 20)"));
}

TEST_F(FileRequests, RemoveDirNeedsAProjectMarker) {
  write_file(dir_.path() / "plain/keep.txt", "x");
  write_file(dir_.path() / "file", "x");
  // Each failure has its own text: a missing path, a path that is a file, and a folder without
  // project.ron; the refusal leaves keep.txt in place and is logged on stderr with the same text.
  EXPECT_EQ(ask(request::RemoveDir{p("missing")}),
            error("RemoveDir(" + p("missing") + "): directory does not exist"));
  EXPECT_EQ(ask(request::RemoveDir{p("file")}), error("RemoveDir(" + p("file") + "): path is not a directory"));
  const auto refusal = "RemoveDir(" + p("plain") + "): refused — not a Kelvane project (project.ron missing)";
  EXPECT_EQ(ask(request::RemoveDir{p("plain")}), error(refusal));
  EXPECT_TRUE(err().wait_for("[Bridge] ❌ " + refusal, 2s));
  EXPECT_TRUE(fs::exists(dir_.path() / "plain/keep.txt"));

  write_file(dir_.path() / "game/project.ron", "()");
  write_file(dir_.path() / "game/src/main.rs", "fn main() {}");
  // With project.ron present the whole tree, nested files included, is removed, and stdout names
  // the marker that validated it.
  EXPECT_EQ(ask(request::RemoveDir{p("game")}), ok);
  EXPECT_FALSE(fs::exists(dir_.path() / "game"));
  EXPECT_TRUE(out().wait_for("[Bridge] RemoveDir " + p("game") + " (project validated by project.ron)", 2s));
}

TEST_F(FileRequests, RemoveInProjectStaysInsideTheProject) {
  const auto root = p("root");
  write_file(dir_.path() / "root/project.ron", "()");
  write_file(dir_.path() / "root/assets/a.png", "png");
  write_file(dir_.path() / "root/notes.txt", "n");
  write_file(dir_.path() / "root2/x.txt", "x");
  write_file(dir_.path() / "other/y.txt", "y");
  // out-link sits inside the project and points outside; root-link sits outside and points at the
  // project; notes-link points at a file inside the project.
  fs::create_directory_symlink(dir_.path() / "other", dir_.path() / "root/out-link");
  fs::create_directory_symlink(dir_.path() / "root", dir_.path() / "root-link");
  fs::create_symlink(dir_.path() / "root/notes.txt", dir_.path() / "root/notes-link");

  const auto whole = error("RemoveInProject: use RemoveDir to delete the entire project");
  // The root itself, root/. and a link resolving to the root are all refused as whole-project
  // removal, so the comparison is made on resolved paths.
  EXPECT_EQ(ask(request::RemoveInProject{root, root}), whole);
  EXPECT_EQ(ask(request::RemoveInProject{root, root + "/."}), whole);
  EXPECT_EQ(ask(request::RemoveInProject{root, p("root-link")}), whole);

  // Three ways out: a .. step, a link inside the project that leads outside, and the sibling
  // root2, whose name begins with the characters of root, so containment must hold by path
  // components and not by string prefix.
  for (const auto& outside : {root + "/../other", p("root/out-link"), p("root2")}) {
    const auto message = "RemoveInProject: '" + outside + "' outside project '" + root + "' (traversal refused)";
    EXPECT_EQ(ask(request::RemoveInProject{root, outside}), error(message));
    EXPECT_TRUE(err().wait_for("[Bridge] ❌ " + message, 2s));
  }
  EXPECT_TRUE(fs::exists(dir_.path() / "other/y.txt"));
  EXPECT_TRUE(fs::exists(dir_.path() / "root2/x.txt"));

  EXPECT_EQ(ask(request::RemoveInProject{root, p("root/missing")}),
            error("RemoveInProject: '" + p("root/missing") + "' does not exist"));
  // The marker is looked for in the given root; root2 has none, so even a file inside it is
  // refused.
  const auto no_marker = "RemoveInProject: '" + p("root2") + "/project.ron' missing";
  EXPECT_EQ(ask(request::RemoveInProject{p("root2"), p("root2/x.txt")}), error(no_marker));
  EXPECT_TRUE(err().wait_for("[Bridge] ❌ " + no_marker, 2s));

  // A folder inside a marked project is removed with its contents, and stdout names the validated
  // root.
  EXPECT_EQ(ask(request::RemoveInProject{root, p("root/assets")}), ok);
  EXPECT_FALSE(fs::exists(dir_.path() / "root/assets"));
  EXPECT_TRUE(out().wait_for("[Bridge] RemoveInProject " + p("root/assets") + " (root " + root + " validated)", 2s));
  // A link inside the project removes what it names; the link itself stays, dangling.
  EXPECT_EQ(ask(request::RemoveInProject{root, p("root/notes-link")}), ok);
  EXPECT_FALSE(fs::exists(dir_.path() / "root/notes.txt"));
  EXPECT_TRUE(fs::is_symlink(dir_.path() / "root/notes-link"));
  // The project marker survives every removal above.
  EXPECT_TRUE(fs::exists(dir_.path() / "root/project.ron"));
}

TEST_F(FileRequests, CopyReplacesAndKeepsPermissions) {
  write_file(dir_.path() / "src.sh", "#!/bin/sh\n");
  // Mode 0740 (owner_all plus group_read) gives the copies a permission set that a default-created
  // file would not have.
  fs::permissions(dir_.path() / "src.sh", fs::perms::owner_all | fs::perms::group_read);
  write_file(dir_.path() / "out/existing.sh", "old contents that are longer");
  EXPECT_EQ(ask(request::CopyFile{p("src.sh"), p("new/deep/copy.sh")}), ok);
  EXPECT_EQ(ask(request::CopyFile{p("src.sh"), p("out/existing.sh")}), ok);
  // Both copies, one into new nested folders and one over a longer existing file, must hold
  // exactly the source bytes and the source mode, so an overwrite truncates.
  for (const auto* copy : {"new/deep/copy.sh", "out/existing.sh"}) {
    EXPECT_EQ(read_file(dir_.path() / copy), "#!/bin/sh\n") << copy;
    EXPECT_EQ(fs::status(dir_.path() / copy).permissions(), fs::perms::owner_all | fs::perms::group_read) << copy;
  }
  // Onto itself: the contents survive.
  EXPECT_EQ(ask(request::CopyFile{p("src.sh"), p("src.sh")}), ok);
  EXPECT_EQ(read_file(dir_.path() / "src.sh"), "#!/bin/sh\n");

  // The arrow separates source and destination in copy errors; a regular file named as a parent
  // folder makes parent creation fail with the "CopyFile mkdir" prefix.
  EXPECT_EQ(ask(request::CopyFile{p("missing"), p("c")}),
            error("CopyFile(" + p("missing") + " → " + p("c") + "): No such file or directory (os error 2)"));
  write_file(dir_.path() / "blocker", "");
  EXPECT_EQ(ask(request::CopyFile{p("src.sh"), p("blocker/sub/c")}),
            error("CopyFile mkdir(" + p("blocker/sub/c") + "): Not a directory (os error 20)"));
}

TEST_F(FileRequests, ExistsAndCanonicalize) {
  write_file(dir_.path() / "f", "");
  fs::create_symlink(dir_.path() / "nowhere", dir_.path() / "dangling");
  EXPECT_EQ(ask(request::Exists{p("f")}), BridgeResponse(response::ExistsResult{true}));
  EXPECT_EQ(ask(request::Exists{dir_.path().string()}), BridgeResponse(response::ExistsResult{true}));
  EXPECT_EQ(ask(request::Exists{p("missing")}), BridgeResponse(response::ExistsResult{false}));
  // Exists follows links: a dangling link counts as absent.
  EXPECT_EQ(ask(request::Exists{p("dangling")}), BridgeResponse(response::ExistsResult{false}));

  // The temporary folder may itself sit behind links, so the expected canonical path is resolved
  // here the same way.
  const auto real = fs::canonical(dir_.path()).string();
  EXPECT_EQ(ask(request::Canonicalize{p("./f")}), BridgeResponse(response::CanonicalPath{p("./f"), real + "/f"}));
  EXPECT_EQ(ask(request::Canonicalize{"."}),
            BridgeResponse(response::CanonicalPath{".", fs::canonical(bridge_->cwd()).string()}));
  // A path that cannot be resolved comes back unchanged as the canonical form instead of an error.
  EXPECT_EQ(ask(request::Canonicalize{p("missing/x")}),
            BridgeResponse(response::CanonicalPath{p("missing/x"), p("missing/x")}));
}

// The system reads a path up to its first NUL: "<dir>\0" names <dir>, "/\0" names the root.
// Every request refuses such a path in its usual form, and nothing is touched.
TEST_F(FileRequests, PathsHoldingANulAreRefused) {
  // A one-character string holding NUL, appended after or inside paths below.
  const std::string nul(1, '\0');
  const std::string refused = "path contains a NUL character";
  write_file(dir_.path() / "plain/keep.txt", "x");  // no project.ron
  write_file(dir_.path() / "game/project.ron", "()");
  write_file(dir_.path() / "victim/keep.txt", "x");
  const auto keep = p("plain/keep.txt") + nul;
  const auto plain = p("plain") + nul;
  // Cut at its NUL, this would name the file system root.
  const auto root = "/" + nul;
  const auto marker = p("game/project.ron") + nul;
  // The NUL sits mid-path, followed by more components.
  const auto made = p("made") + nul + "/x";
  const auto created = p("new") + nul + "/sub";
  const auto scene = p("game/scene.ron") + nul;
  // Most requests answer with their usual error prefix; Exists answers false and Canonicalize
  // echoes the path unchanged; RemoveInProject says whether the root or the target failed to
  // resolve; CargoRun checks the directory and, separately, each argument; CodegenExport reports
  // an I/O error after 0 ms.
  const std::pair<BridgeRequest, BridgeResponse> cases[] = {
      {request::ReadFile{keep}, error("ReadFile(" + keep + "): " + refused)},
      {request::WriteFile{made, Bytes{'x'}}, error("WriteFile(" + made + "): " + refused)},
      {request::ListDir{plain}, error("ListDir(" + plain + "): " + refused)},
      {request::CreateDir{created}, error("CreateDir(" + created + "): " + refused)},
      {request::RemoveDir{plain}, error("RemoveDir(" + plain + "): " + refused)},
      {request::RemoveInProject{root, p("victim")},
       error("RemoveInProject canonicalize root '" + root + "': " + refused)},
      {request::RemoveInProject{p("game"), marker},
       error("RemoveInProject canonicalize target '" + marker + "': " + refused)},
      {request::CopyFile{keep, p("copy")}, error("CopyFile(" + keep + " → " + p("copy") + "): " + refused)},
      {request::Exists{plain}, response::ExistsResult{false}},
      {request::Canonicalize{plain}, response::CanonicalPath{plain, plain}},
      {request::WatchDir{plain}, error("WatchDir(" + plain + "): " + refused)},
      {request::CargoRun{plain, {}}, error("CargoRun: " + refused)},
      {request::CargoRun{p("plain"), {"--release" + nul + "x"}}, error("CargoRun: command line contains a NUL character")},
      {request::CodegenExport{scene, p("out"), "Game", std::nullopt, p("vendor"), std::nullopt, "en"},
       error("Codegen error after 0 ms: Erreur I/O : " + scene + ": " + refused)},
  };
  for (const auto& [request, expected] : cases) EXPECT_EQ(ask(request), expected) << to_json(request);
  // The RemoveDir refusal is also logged on stderr with the ❌ prefix.
  EXPECT_TRUE(err().wait_for("[Bridge] ❌ RemoveDir(" + plain + "): " + refused, 2s));
  // Nothing named by a path's prefix before the NUL was touched, and none of the paths a request
  // would have created exists.
  EXPECT_TRUE(fs::exists(dir_.path() / "plain/keep.txt"));
  EXPECT_TRUE(fs::exists(dir_.path() / "victim/keep.txt"));
  EXPECT_TRUE(fs::exists(dir_.path() / "game/project.ron"));
  EXPECT_FALSE(fs::exists(dir_.path() / "made"));
  EXPECT_FALSE(fs::exists(dir_.path() / "new"));
  EXPECT_FALSE(fs::exists(dir_.path() / "copy"));
  EXPECT_FALSE(fs::exists(dir_.path() / "out"));
}

// A pipe would hold the reading or writing thread until a peer came; a device or a /proc
// file may never end. They are refused at once, and the connection goes on.
TEST_F(FileRequests, OnlyRegularFilesAreReadWrittenOrCopied) {
  // A named pipe with mode 0600; opening it would wait for a peer.
  ASSERT_EQ(::mkfifo(p("pipe").c_str(), 0600), 0);
  write_file(dir_.path() / "file", "content");
  const std::string not_regular = "not a regular file or a link to one";
  const std::pair<BridgeRequest, BridgeResponse> cases[] = {
      {request::ReadFile{p("pipe")}, error("ReadFile(" + p("pipe") + "): " + not_regular)},
      {request::ReadFile{"/dev/zero"}, error("ReadFile(/dev/zero): " + not_regular)},
      {request::ReadFile{"/proc/self/pagemap"},
       error("ReadFile(/proc/self/pagemap): file reports no size and holds more than 8 MiB")},
      {request::WriteFile{p("pipe"), Bytes{'x'}}, error("WriteFile(" + p("pipe") + "): " + not_regular)},
      {request::CopyFile{p("pipe"), p("copy")},
       error("CopyFile(" + p("pipe") + " → " + p("copy") +
             "): the source path is neither a regular file nor a symlink to a regular file")},
      {request::CopyFile{p("file"), p("pipe")}, error("CopyFile(" + p("file") + " → " + p("pipe") + "): " + not_regular)},
      {request::CopyFile{"/proc/self/status", p("status")}, ok},
  };
  for (const auto& [request, expected] : cases) EXPECT_EQ(ask(request), expected) << to_json(request);
  EXPECT_TRUE(read_file(dir_.path() / "status").starts_with("Name:\tvorn-bridge\n"));
  // After all the refusals the same connection still answers Ping.
  EXPECT_EQ(ask(request::Ping{}), BridgeResponse(response::Pong{}));
}

TEST_F(FileRequests, HundredMebibyteRoundTrip) {
  // 100 MiB is 104857600 bytes, a multiple of 8, so the loop fills every byte with 8-byte words
  // from a generator with a fixed seed.
  Bytes data(100u * 1024 * 1024);
  std::mt19937_64 random(7);
  for (std::size_t i = 0; i + 8 <= data.size(); i += 8) {
    const auto word = random();
    std::memcpy(data.data() + i, &word, 8);
  }
  const auto path = p("big.bin");
  // A 120s timeout replaces the default for this size.
  EXPECT_EQ(call(client_, request::WriteFile{path, data}, 120s), ok);
  EXPECT_EQ(fs::file_size(path), data.size());
  const auto answer = call(client_, request::ReadFile{path}, 120s);
  ASSERT_TRUE(std::holds_alternative<response::FileContent>(answer));
  // Plain == inside EXPECT_TRUE reports only true or false on failure, not the two 100 MiB
  // buffers.
  EXPECT_TRUE(std::get<response::FileContent>(answer).data == data);
  // stdout logs the size of a FileContent answer instead of its bytes.
  EXPECT_TRUE(out().wait_for("→ FileContent(104857600 bytes)", 5s));
}

}  // namespace
}  // namespace vorn::e2e
