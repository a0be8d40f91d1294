/*
 * Tests the Android helpers: the debug keystore path and key-generation arguments, removal of a
 * stored signing section from manifest text, signing environment variables, build arguments,
 * package directories and the search for the newest package. Environment lookups go through
 * fake_env, so no test reads the real process environment. The file-system tests run in a fresh
 * temporary directory made in SetUp and removed in TearDown. File times are set explicitly, so
 * which package counts as newest is fixed by the test and not by write order.
 */
#include <vorn/motor/android.hpp>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

namespace vorn::motor::android {
namespace {

namespace fs = std::filesystem;

// Builds an EnvLookup over a fixed map. The map is moved into the lambda, so the lookup owns it
// and stays valid after the caller's map is gone. A name missing from the map yields nullopt,
// which is how these tests model an unset variable.
EnvLookup fake_env(std::map<std::string, std::string> values) {
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    const auto found = values.find(std::string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

// USERPROFILE wins when both variables are set. A trailing slash on HOME is not doubled. With
// neither set, the result falls back to a relative path.
TEST(AndroidKeystore, HomeComesFromUserProfileThenHome) {
  EXPECT_EQ(default_debug_keystore_path(fake_env({{"USERPROFILE", "C:/Users/ann"}, {"HOME", "/home/ann"}})),
            "C:/Users/ann/.android/debug.keystore");
  EXPECT_EQ(default_debug_keystore_path(fake_env({{"HOME", "/home/ann/"}})),
            "/home/ann/.android/debug.keystore");
  EXPECT_EQ(default_debug_keystore_path(fake_env({})), ".android/debug.keystore");
}

// Pins the exact order and values of the arguments, so any change to the debug key parameters
// fails here.
TEST(AndroidKeystore, GenerationArgumentsMakeTheStandardDebugKey) {
  const std::vector<std::string> expected{
      "-genkeypair", "-v", "-keystore", "/h/.android/debug.keystore", "-storepass", "android",
      "-alias", "androiddebugkey", "-keypass", "android", "-keyalg", "RSA", "-keysize", "2048",
      "-validity", "10000", "-dname", "CN=Android Debug,O=Android,C=US"};
  EXPECT_EQ(debug_keystore_generation_args("/h/.android/debug.keystore"), expected);
}

// Each case pairs a manifest with its expected rewrite, or nullopt when there is no section to
// remove. Removal also takes the blank line and any comment line directly above the section.
// Tables after it are kept, including the sibling signing.debug table.
TEST(AndroidSigning, StoredSectionIsRemovedAndOtherTablesKept) {
  struct Case {
    const char* name;
    const char* manifest;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"no section: nothing to rewrite", "[package]\nname = \"g\"\n", std::nullopt},
      {"section at the end, as an earlier build appended it",
       "[package]\nname = \"g\"\n\n[package.metadata.android.signing.release]\npath = \"k.jks\"\n"
       "keystore_password = \"pw\"\nkey_alias = \"a\"\nkey_password = \"pw2\"\n",
       "[package]\nname = \"g\"\n"},
      {"section followed by other tables",
       "[package]\nname = \"g\"\n\n[package.metadata.android.signing.release]\npath = \"k\"\n"
       "keystore_password = \"pw\"\n\n# deps\n[dependencies]\nbevy = \"0.18\"\n\n[lib]\ncrate-type = [\"cdylib\"]\n",
       "[package]\nname = \"g\"\n\n# deps\n[dependencies]\nbevy = \"0.18\"\n\n[lib]\ncrate-type = [\"cdylib\"]\n"},
      {"marker comment above the section",
       "[package]\nname = \"g\"\n\n# Signature release (generated)\n"
       "[package.metadata.android.signing.release]\nkeystore_password = \"pw\"\n",
       "[package]\nname = \"g\"\n"},
      {"section with trailing spaces on its header, no final line feed",
       "[a]\nx = 1\n\n  [package.metadata.android.signing.release]  \npath = \"k\"",
       "[a]\nx = 1\n"},
      {"other android tables stay",
       "[package.metadata.android]\nlabel = \"G\"\n\n[package.metadata.android.signing.release]\npath = \"k\"\n\n"
       "[package.metadata.android.signing.debug]\npath = \"d\"\n",
       "[package.metadata.android]\nlabel = \"G\"\n\n[package.metadata.android.signing.debug]\npath = \"d\"\n"},
  };
  for (const auto& c : cases) {
    const auto result = without_signing_section(c.manifest);
    EXPECT_EQ(result, c.expected) << c.name;
    // Password values in these cases contain pw, so any leftover password line in a rewrite would
    // be caught here.
    if (result) {
      EXPECT_EQ(result->find("pw"), std::string::npos) << c.name;
    }
  }
}

// Backslashes in the keystore path become forward slashes. Only the keystore path and store
// password are exported; the alias and key password never reach the environment.
TEST(AndroidSigning, EnvironmentCarriesPathWithSlashesAndStorePassword) {
  const auto env = signing_environment(ApkSigning{"C:\\keys\\rel.jks", "s3cret", "alias", "k3y"});
  const std::vector<std::pair<std::string, std::string>> expected{
      {"CARGO_APK_RELEASE_KEYSTORE", "C:/keys/rel.jks"},
      {"CARGO_APK_RELEASE_KEYSTORE_PASSWORD", "s3cret"}};
  EXPECT_EQ(env, expected);
}

// Release adds one flag after the fixed three. The package directory is target/<profile>/apk, and
// a trailing slash on the root is not doubled.
TEST(AndroidPackages, BuildArgumentsAndPackageDirectory) {
  EXPECT_EQ(apk_build_args(false), (std::vector<std::string>{"apk", "build", "--lib"}));
  EXPECT_EQ(apk_build_args(true), (std::vector<std::string>{"apk", "build", "--lib", "--release"}));
  EXPECT_EQ(package_dir("/p", true), "/p/target/release/apk");
  EXPECT_EQ(package_dir("/p/", false), "/p/target/debug/apk");
}

// The match is case-sensitive and looks only at the last extension. It also needs at least one
// character before the dot: ..apk passes with the stem '.', while .apk alone fails.
TEST(AndroidPackages, ApkExtensionIsExactAndNeedsAStem) {
  const std::pair<const char*, bool> cases[] = {
      {"game.apk", true}, {"a.b.apk", true}, {"..apk", true}, {".apk", false},
      {"game.APK", false}, {"game.apks", false}, {"apk", false}, {"game.apk.idsig", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(has_apk_extension(name), expected) << name;
}

// mkdtemp replaces the XXXXXX in place, so pattern's buffer ends up holding the name of the
// created directory.
class LastApk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vorn-apk-XXXXXX").string();
    // A fatal failure in SetUp skips the test body, so no test runs against an empty root_.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  // Creates the parent directories, writes a small file, then sets both its access and
  // modification times to the given second.
  void make_apk(const fs::path& path, std::int64_t seconds) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "apk";
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  fs::path root_;
};

TEST_F(LastApk, NewestPackageOfTheRightProfileWins) {
  EXPECT_EQ(find_last_apk(root_.string(), false), std::nullopt);  // no package directory
  const auto debug = root_ / "target/debug/apk";
  make_apk(debug / "old.apk", 1'000'000);
  make_apk(debug / "new.apk", 2'000'000);
  make_apk(debug / "newest.APK", 3'000'000);    // wrong case
  make_apk(debug / "newer.apk.idsig", 3'000'000);  // not a package
  make_apk(root_ / "target/release/apk/rel.apk", 5'000'000);
  EXPECT_EQ(find_last_apk(root_.string(), false), (debug / "new.apk").string());
  EXPECT_EQ(find_last_apk(root_.string(), true), (root_ / "target/release/apk/rel.apk").string());
}

// A directory that exists but holds no .apk gives the same nullopt as a missing one.
TEST_F(LastApk, EmptyPackageDirectoryHasNone) {
  fs::create_directories(root_ / "target/debug/apk");
  std::ofstream(root_ / "target/debug/apk/readme.txt") << "x";
  EXPECT_EQ(find_last_apk(root_.string(), false), std::nullopt);
}

}  // namespace
}  // namespace vorn::motor::android
