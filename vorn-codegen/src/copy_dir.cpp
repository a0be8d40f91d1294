#include <filesystem>

#include "vorn/codegen/project.hpp"

namespace vorn::codegen {

namespace fs = std::filesystem;

std::expected<std::uint64_t, CodegenError> copy_dir_all(const fs::path& source, const fs::path& destination) {
  std::error_code error;
  fs::create_directories(destination, error);
  if (error) return std::unexpected(io_error(destination, error));
  fs::directory_iterator entries(source, error);
  if (error) return std::unexpected(io_error(source, error));

  std::uint64_t copied = 0;
  for (; entries != fs::directory_iterator(); entries.increment(error)) {
    if (error) break;  // the listing cannot go on: what was read is copied, the rest skipped
    const fs::directory_entry& entry = *entries;
    std::error_code type_error;
    // The entry's own type: a link to a folder is copied as a file, so a cycle of links cannot
    // make the copy endless.
    const bool is_folder = entry.is_directory(type_error) && !entry.is_symlink(type_error);
    if (type_error) continue;  // unreadable entry
    const fs::path target = destination / entry.path().filename();
    if (is_folder) {
      auto nested = copy_dir_all(entry.path(), target);
      if (!nested) return std::unexpected(nested.error());
      copied += *nested;
    } else {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
      if (error) return std::unexpected(io_error(entry.path(), error));
      ++copied;
    }
  }
  return copied;
}

}  // namespace vorn::codegen
