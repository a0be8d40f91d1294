// A scratch folder per test, removed afterwards, with small file helpers.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace vorn::codegen::testing {

namespace fs = std::filesystem;

// Owns one scratch directory under the system temp folder. The name joins the suite name, the test
// name and the process id, so different tests and concurrent test processes never share a folder.
// Copying is deleted so that only one destructor removes it.
class TestDir {
 public:
  // Must be constructed inside a running test, because current_test_info() is dereferenced.
  // Example: suite "Export", test "Writes/1" and pid 42 give "vorn_codegen_Export_Writes_1_42".
  TestDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised tests
    }
    path_ = fs::temp_directory_path() / ("vorn_codegen_" + name + "_" + std::to_string(::getpid()));
    // Clears whatever a previous run with the same name and pid left behind, so each test starts
    // empty.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TestDir() {
    std::error_code ignored;
    // Uses the error_code overload so the destructor cannot throw while cleaning up.
    fs::remove_all(path_, ignored);
  }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const fs::path& relative) const { return path_ / relative; }

 private:
  fs::path path_;
};

// Creates the parent directories first, so nested relative paths work in one call. Binary mode
// writes the bytes exactly, with no newline translation.
inline void write_file(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

}  // namespace vorn::codegen::testing
