/*
 * Builds the export's three error kinds and turns an error into display text. display puts a
 * French label for the kind in front of the detail, and I/O errors carry the path followed by the
 * system's text for the error code.
 */
#include "vorn/codegen/error.hpp"

#include <fmt/format.h>

#include <vorn/base/os_error.hpp>

namespace vorn::codegen {

std::string CodegenError::display() const {
  switch (kind) {
    case Kind::Io: return fmt::format("Erreur I/O : {}", detail);
    case Kind::Parse: return fmt::format("Erreur de parsing : {}", detail);
    case Kind::Image: return fmt::format("Erreur image : {}", detail);
  }
  // Reached only when kind holds a value outside the three enumerators; the detail is then shown
  // bare.
  return detail;
}

CodegenError io_error(const std::filesystem::path& path, const std::error_code& error) {
  // Detail reads "path: system message".
  return {CodegenError::Kind::Io, fmt::format("{}: {}", path.string(), base::os_error_text(error))};
}

CodegenError parse_error(std::string message) { return {CodegenError::Kind::Parse, std::move(message)}; }

CodegenError image_error(std::string message) { return {CodegenError::Kind::Image, std::move(message)}; }

}  // namespace vorn::codegen
