#include "vorn/codegen/error.hpp"

#include <fmt/format.h>

#include <cstring>

namespace vorn::codegen {

std::string CodegenError::display() const {
  switch (kind) {
    case Kind::Io: return fmt::format("Erreur I/O : {}", detail);
    case Kind::Parse: return fmt::format("Erreur de parsing : {}", detail);
    case Kind::Image: return fmt::format("Erreur image : {}", detail);
  }
  return detail;
}

std::string os_error_text(const std::error_code& error) {
  if (error.category() == std::system_category() || error.category() == std::generic_category()) {
    return fmt::format("{} (os error {})", std::strerror(error.value()), error.value());
  }
  return error.message();
}

CodegenError io_error(const std::filesystem::path& path, const std::error_code& error) {
  return {CodegenError::Kind::Io, fmt::format("{}: {}", path.string(), os_error_text(error))};
}

CodegenError parse_error(std::string message) { return {CodegenError::Kind::Parse, std::move(message)}; }

CodegenError image_error(std::string message) { return {CodegenError::Kind::Image, std::move(message)}; }

}  // namespace vorn::codegen
