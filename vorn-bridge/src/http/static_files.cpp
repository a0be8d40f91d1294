#include "http/static_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <span>

#include <vorn/base/fd.hpp>
#include <vorn/base/file_io.hpp>
#include <vorn/base/path.hpp>
#include <vorn/base/utf8.hpp>

namespace vorn::bridge {
namespace {

FileResponse not_found() { return {"Not Found", std::nullopt, "404 Not Found", "text/plain"}; }
FileResponse internal_error() {
  return {"Internal Server Error", std::nullopt, "500 Internal Server Error", "text/plain"};
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name from a request must stay inside the directory it is looked up in.
bool stays_inside(std::string_view relative_name) {
  std::size_t start = 0;
  while (start <= relative_name.size()) {
    const auto end = std::min(relative_name.find('/', start), relative_name.size());
    if (relative_name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// Whole content of an open regular file: the size it announced (a file that grows while
// it is read is taken as it was looked at); files under /proc announce 0 and are read to
// their end.
bool read_announced(int fd, std::size_t size_hint, std::string& content) {
  if (size_hint == 0) return base::read_all(fd, content).has_value();
  std::size_t filled = 0;
  bool failed = false;
  content.resize_and_overwrite(size_hint, [&](char* data, std::size_t size) {
    while (filled < size) {
      const ssize_t n = ::read(fd, data + filled, size - filled);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failed = n < 0;
        break;
      }
      filled += static_cast<std::size_t>(n);
    }
    return filled;
  });
  return !failed;
}

// Opens `path` for reading if it is a regular file (symbolic links followed). Non-blocking,
// so that a named pipe cannot hold a thread; a device is not a regular file and cannot
// stream forever. No descriptor otherwise, with `unreadable` telling whether it was a
// regular file that could not be opened.
base::UniqueFd open_regular(const std::string& path, std::uint64_t& size, bool& unreadable) {
  unreadable = false;
  base::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat info {};
  if (!fd) {
    unreadable = errno != ENOENT && errno != ENOTDIR && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    return {};
  }
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  size = static_cast<std::uint64_t>(info.st_size);
  return fd;
}

// The answer for an open regular file.
FileResponse content_response(base::UniqueFd fd, std::uint64_t size, std::string_view path) {
  if (size > inline_file_limit) return {{}, OpenFile(std::move(fd), size), "200 OK", mime_type(path)};
  FileResponse response{{}, std::nullopt, "200 OK", mime_type(path)};
  if (!read_announced(fd.get(), static_cast<std::size_t>(size), response.body)) return internal_error();
  return response;
}

}  // namespace

std::string url_decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_value(text[i + 1]);
      const int low = hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    bytes += text[i];
  }
  return base::utf8::to_lossy(bytes);
}

std::string_view mime_type(std::string_view path) {
  while (path.size() > 1 && (path.ends_with('/') || path.ends_with("/."))) {
    path.remove_suffix(path.ends_with('/') ? 1 : 2);
  }
  const auto name = path.substr(path.rfind('/') + 1);
  const auto dot = name.rfind('.');
  if (name == ".." || dot == std::string_view::npos || dot == 0) return "application/octet-stream";
  const auto extension = name.substr(dot + 1);
  if (extension == "js") return "application/javascript";
  if (extension == "css") return "text/css";
  if (extension == "png") return "image/png";
  if (extension == "jpg" || extension == "jpeg") return "image/jpeg";
  if (extension == "svg") return "image/svg+xml";
  if (extension == "html") return "text/html; charset=utf-8";
  if (extension == "wasm") return "application/wasm";
  if (extension == "json") return "application/json";
  return "application/octet-stream";
}

FileResponse read_file_response(const std::string& path) {
  // A NUL cannot name a file.
  if (path.find('\0') != std::string::npos) return not_found();
  std::uint64_t size = 0;
  bool unreadable = false;
  if (auto fd = open_regular(path, size, unreadable)) return content_response(std::move(fd), size, path);
  // Something that can be looked at but not read (a directory, a locked file) is an error.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? internal_error() : not_found();
}

FileResponse resolve_file(const StaticLookup& lookup, std::string_view raw_path) {
  if (raw_path.starts_with("/fs?path=")) return read_file_response(url_decode(raw_path.substr(9)));
  if (raw_path.starts_with("/fs/")) return read_file_response(url_decode(raw_path.substr(4)));

  std::string relative = url_decode(raw_path);
  relative.erase(0, relative.find_first_not_of('/'));
  if (raw_path == "/" || raw_path.starts_with("/?")) relative = "index.html";
  if (relative.find('\0') != std::string::npos || !stays_inside(relative)) return not_found();

  std::string candidates[] = {base::join_path(lookup.web_dir, relative), relative};
  const bool fallback = lookup.working_dir_fallback && !relative.empty();
  for (const auto& candidate : std::span(candidates, fallback ? 2 : 1)) {
    std::uint64_t size = 0;
    bool unreadable = false;
    if (auto fd = open_regular(candidate, size, unreadable)) return content_response(std::move(fd), size, candidate);
    if (unreadable) return internal_error();
  }
  return not_found();
}

}  // namespace vorn::bridge
