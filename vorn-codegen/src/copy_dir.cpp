#include <algorithm>
#include <filesystem>
#include <vector>

#include "vorn/codegen/project.hpp"

namespace vorn::codegen {
namespace {

namespace fs = std::filesystem;

// Copies the content of `source` into `destination`. `open` holds the real paths of the folders
// being copied on the way down from the top, so that a link back to one of them (a loop) is not
// followed; a link to any other folder is copied like the folder it points to.
std::expected<std::uint64_t, CodegenError> copy_tree(const fs::path& source, const fs::path& destination,
                                                     std::vector<fs::path>& open) {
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
    const fs::file_status target = entry.status(type_error);  // through links
    if (type_error || !fs::exists(target)) continue;           // unreadable entry or dangling link
    const fs::path destination_entry = destination / entry.path().filename();
    if (fs::is_directory(target)) {
      const fs::path real = fs::canonical(entry.path(), type_error);
      if (type_error || std::ranges::find(open, real) != open.end()) continue;
      open.push_back(real);
      auto nested = copy_tree(entry.path(), destination_entry, open);
      open.pop_back();
      if (!nested) return std::unexpected(nested.error());
      copied += *nested;
    } else {
      fs::copy_file(entry.path(), destination_entry, fs::copy_options::overwrite_existing, error);
      if (error) return std::unexpected(io_error(entry.path(), error));
      ++copied;
    }
  }
  return copied;
}

}  // namespace

std::expected<std::uint64_t, CodegenError> copy_dir_all(const fs::path& source, const fs::path& destination) {
  std::vector<fs::path> open;
  std::error_code error;
  if (fs::path real = fs::canonical(source, error); !error) open.push_back(std::move(real));
  return copy_tree(source, destination, open);
}

}  // namespace vorn::codegen
