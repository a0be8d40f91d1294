/*
 * Thin writes over the base file layer, turning its errors into codegen I/O errors tagged with the
 * path.
 */
#include "file_io.hpp"

#include <vorn/base/file_io.hpp>

namespace vorn::codegen {

std::expected<void, CodegenError> write_text_file(const std::filesystem::path& path, std::string_view text) {
  // New files get mode 0644.
  if (auto written = base::write_file(path.string(), text, 0644); !written) {
    return std::unexpected(io_error(path, written.error()));
  }
  return {};
}

std::expected<bool, CodegenError> write_if_missing(const std::filesystem::path& path, std::string_view text) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts as present and is never
  // written through; if the status cannot be read, exists is false and the write is tried.
  const bool present = std::filesystem::exists(std::filesystem::symlink_status(path, error));
  if (present) return false;
  if (auto written = write_text_file(path, text); !written) return std::unexpected(written.error());
  return true;
}

}  // namespace vorn::codegen
