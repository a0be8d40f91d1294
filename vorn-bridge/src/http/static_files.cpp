#include "http/static_files.hpp"

#include <sys/stat.h>

#include <vorn/base/path.hpp>
#include <vorn/base/regular_file.hpp>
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

FileResponse kept_response(std::shared_ptr<const std::string> content, std::string_view path) {
  FileResponse response{{}, std::nullopt, "200 OK", mime_type(path)};
  response.kept = std::move(content);
  return response;
}

// The answer for a regular file opened for reading: large ones are sent from the
// descriptor, at the size they had when opened.
FileResponse content_response(base::RegularFile file, const std::string& path, StaticFileCache* cache) {
  if (cache != nullptr) {
    if (auto kept = cache->read_and_keep(path, file)) return kept_response(std::move(kept), path);
  }
  if (file.size > inline_file_limit) {
    return {{}, OpenFile(std::move(file.fd), file.size), "200 OK", mime_type(path)};
  }
  FileResponse response{{}, std::nullopt, "200 OK", mime_type(path)};
  if (!base::read_content(file, response.body)) return internal_error();
  return response;
}

// Refused as not regular (a directory, a pipe, a device), as opposed to missing or locked.
bool not_regular(const std::error_code& error) {
  return error == base::FileRefusal::not_regular || error == std::errc::is_a_directory;
}

// A regular file that could not be opened (no permission): an error, not a miss.
bool unreadable_regular_file(const std::string& path, const std::error_code& error) {
  struct stat info {};
  return !not_regular(error) && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The answer for a lookup candidate that is a regular file (links followed); nothing when
// it is missing or something else.
std::optional<FileResponse> regular_file_answer(const std::string& path, StaticFileCache* cache) {
  auto file = base::open_regular_file(path);
  if (file) return content_response(std::move(*file), path, cache);
  if (unreadable_regular_file(path, file.error())) return internal_error();
  return std::nullopt;
}

// The file a request names first: the target of the /fs forms, or the name in the web
// directory (then `relative` is that name, for the working-directory fallback).
struct Candidate {
  std::string path;
  std::string relative;
  bool by_path = false;  // a /fs form: answered from this path alone
};

// Nothing when the name is refused outright (a NUL, or a way out of the web directory).
std::optional<Candidate> first_candidate(std::string_view web_dir, std::string_view raw_path) {
  if (raw_path.starts_with("/fs?path=")) return Candidate{url_decode(raw_path.substr(9)), {}, true};
  if (raw_path.starts_with("/fs/")) return Candidate{url_decode(raw_path.substr(4)), {}, true};
  std::string relative = url_decode(raw_path);
  relative.erase(0, relative.find_first_not_of('/'));
  if (raw_path == "/" || raw_path.starts_with("/?")) relative = "index.html";
  if (base::holds_nul(relative) || !stays_inside(relative)) return std::nullopt;
  auto path = base::join_path(web_dir, relative);
  return Candidate{std::move(path), std::move(relative), false};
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

FileResponse read_file_response(const std::string& path, StaticFileCache* cache) {
  // A NUL cannot name a file.
  if (base::holds_nul(path)) return not_found();
  auto file = base::open_regular_file(path);
  if (file) return content_response(std::move(*file), path, cache);
  // Something that can be looked at but not read (a directory, a pipe, a locked file) is an error.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? internal_error() : not_found();
}

FileResponse resolve_file(const StaticLookup& lookup, std::string_view raw_path) {
  const auto first = first_candidate(lookup.web_dir, raw_path);
  if (!first) return not_found();
  // Any file of the machine: read each time, never kept.
  if (first->by_path) return read_file_response(first->path);

  if (auto found = regular_file_answer(first->path, lookup.cache)) return std::move(*found);
  if (first->relative.empty()) return not_found();
  switch (lookup.fallback) {
    case WorkingDirFallback::none:
      return not_found();
    case WorkingDirFallback::refuse:
      return {{}, std::nullopt, "403 Forbidden", "application/json", true};
    case WorkingDirFallback::serve:
      break;
  }
  return regular_file_answer(first->relative, nullptr).value_or(not_found());
}

std::optional<FileResponse> resolve_kept_file(const StaticLookup& lookup, std::string_view raw_path) {
  if (lookup.cache == nullptr) return std::nullopt;
  const auto first = first_candidate(lookup.web_dir, raw_path);
  // A regular file found at the first candidate is the answer.
  if (!first || first->by_path || base::holds_nul(first->path)) return std::nullopt;
  auto content = lookup.cache->lookup(first->path);
  if (!content) return std::nullopt;
  return kept_response(std::move(content), first->path);
}

}  // namespace vorn::bridge
