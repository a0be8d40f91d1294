// A fresh directory for one test, removed afterwards; optionally the working directory
// while it lives (for code that resolves names relative to it).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace vorn::bridge::testing {

class ScratchDir {
 public:
  explicit ScratchDir(bool enter = false, std::string_view label = "") {
    namespace fs = std::filesystem;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() / ("vorn-test-" + std::to_string(::getpid()) + "-" +
                                         test->test_suite_name() + "-" + test->name() + std::string(label));
    fs::remove_all(path_);
    fs::create_directories(path_);
    if (enter) {
      previous_ = fs::current_path();
      fs::current_path(path_);
    }
  }
  ~ScratchDir() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (!previous_.empty()) fs::current_path(previous_, ignored);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `content` to `relative` (parents created) and returns the full path.
  std::filesystem::path write(const std::string& relative, std::string_view content,
                              bool executable = false) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    if (executable) {
      std::filesystem::permissions(file, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    }
    return file;
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace vorn::bridge::testing
