// Application icons of a generated project: the Android launcher images, one per density, and the
// Windows icon file.
#pragma once

#include <expected>
#include <filesystem>

#include "vorn/codegen/error.hpp"

namespace vorn::codegen {

// Launcher images and assets/app_icon.ico resized from the developer's image; existing files are
// replaced. Files written before a failure stay.
std::expected<void, CodegenError> set_project_icons(const std::filesystem::path& project_root,
                                                    const std::filesystem::path& source_image);

// Plain dark-blue icons, written only where no icon file exists yet.
std::expected<void, CodegenError> write_icon_placeholders(const std::filesystem::path& project_root);

}  // namespace vorn::codegen
