// The error of every step of a project export.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace vorn::codegen {

struct CodegenError {
  enum class Kind { Io, Parse, Image };
  Kind kind = Kind::Io;
  std::string detail;  // the system's, the scene reader's or the image writer's message

  // "Erreur I/O : …", "Erreur de parsing : …", "Erreur image : …"
  [[nodiscard]] std::string display() const;
  bool operator==(const CodegenError&) const = default;
};

// An I/O failure on `path`: "{path}: No such file or directory (os error 2)".
CodegenError io_error(const std::filesystem::path& path, const std::error_code& error);
CodegenError parse_error(std::string message);
CodegenError image_error(std::string message);

}  // namespace vorn::codegen
