/*
 * Checks the machine UUID code in two ways. The first is the pure formula that turns five clock
 * readings into a version-4-shaped string. The second is the file-backed lookup, which keeps a
 * trimmed existing identity or writes and prints a new one. The file tests run inside a fresh
 * temporary directory so the relative identity file of one test never meets another's.
 */
#include "host/machine_uuid.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "text_pattern.hpp"

namespace vorn::bridge {
namespace {

namespace fs = std::filesystem;

TEST(MachineUuid, GroupsFollowTheClockFormula) {
  // nanos 1: group1 = 0x9e3779b1, group2 = 31153 = 0x79b1, group3 = 4 + (2481 & 0xfff) = 9b1,
  // group4 = (14769 & 0x3fff) | 0x8000 = 0xb9b1, group5 = 1e9 + 1 = 0x3b9aca01.
  const ClockReading one{1, 1};
  EXPECT_EQ(uuid_from_clock({one, one, one, one, one}), "9e3779b1-79b1-49b1-b9b1-00003b9aca01");
  const ClockReading zero{0, 0};
  // All-zero readings leave only the fixed version nibble 4 and variant nibble 8 in the result.
  EXPECT_EQ(uuid_from_clock({zero, zero, zero, zero, zero}), "00000000-0000-4000-8000-000000000000");
  // Only the low 48 bits of the last group are kept.
  const ClockReading late{0xFFFF'FFFF'FFFFull, 999'999'999};
  const auto uuid = uuid_from_clock({late, late, late, late, late});
  // Even at the largest inputs the string must keep the version 4 nibble and a variant nibble of
  // 8, 9, a or b.
  EXPECT_TRUE(test_support::full_match(uuid, "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))
      << uuid;
}

// Runs each test in a directory of its own, since the identity file is relative.
class MachineUuidFile : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    // The pid and the test name make the directory distinct across concurrent runs and across
    // tests.
    dir_ = fs::temp_directory_path() / ("vorn-uuid-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Restores the old working directory before deleting, so the process never sits in a removed
    // directory.
    fs::current_path(previous_);
    // Gives the owner full rights again so remove_all can delete the tree even if a test narrowed
    // them.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  static std::string file_text() {
    std::ifstream in(machine_uuid_file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path previous_;
  fs::path dir_;
};

TEST_F(MachineUuidFile, ExistingIdentityIsTrimmedAndKept) {
  std::ofstream(machine_uuid_file) << "  abc\n";
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(get_or_create_machine_uuid(), "abc");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(file_text(), "  abc\n");  // not rewritten
}

TEST_F(MachineUuidFile, MissingOrBlankFileGetsANewIdentity) {
  // The first pass deletes the file and the second leaves only whitespace: both must count as no
  // identity.
  for (const bool blank : {false, true}) {
    if (blank) std::ofstream(machine_uuid_file) << " \n\t";
    else fs::remove(machine_uuid_file);
    ::testing::internal::CaptureStdout();
    const auto uuid = get_or_create_machine_uuid();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "New machine UUID: " + uuid + "\n");
    EXPECT_EQ(file_text(), uuid);  // no trailing newline
    // A second call must read back the identity just written rather than make another.
    EXPECT_EQ(get_or_create_machine_uuid(), uuid);
  }
}

}  // namespace
}  // namespace vorn::bridge
