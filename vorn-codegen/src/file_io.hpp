// Writes of generated files, with the export's error.
#pragma once

#include <expected>
#include <filesystem>
#include <string_view>

#include "vorn/codegen/error.hpp"

namespace vorn::codegen {

// Creates or replaces the file with exactly `text`.
std::expected<void, CodegenError> write_text_file(const std::filesystem::path& path, std::string_view text);

// Writes the file only when nothing exists at `path`; returns whether it wrote.
std::expected<bool, CodegenError> write_if_missing(const std::filesystem::path& path, std::string_view text);

}  // namespace vorn::codegen
