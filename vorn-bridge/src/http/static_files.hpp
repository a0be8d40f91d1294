// Files answered by the HTTP server: the web editor's own files from the web directory,
// and any local file named through the /fs/ and /fs?path= forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "http/file_cache.hpp"
#include "http/open_file.hpp"

namespace vorn::bridge {

// Files up to this size are read whole into memory; larger ones are sent from the open file.
inline constexpr std::uint64_t inline_file_limit = 128 * 1024;

struct FileResponse {
  std::string body;              // the content, or a short plain-text message
  std::optional<OpenFile> file;  // instead of `body`: a large file, sent from its descriptor
  std::string_view status_text;  // "200 OK", "404 Not Found" or "500 Internal Server Error"
  std::string_view content_type;
  // The name is not in the web directory and the working directory is refused to this
  // request: the server answers 403 instead.
  bool refused = false;
  std::shared_ptr<const std::string> kept = nullptr;  // instead of `body`: the content as the cache keeps it
};

// What a name missing from the web directory gets. The working directory holds the
// telemetry database and the machine identity, and maybe more: only for requests trusted
// with it.
enum class WorkingDirFallback {
  none,    // not looked up: 404
  serve,   // looked up there
  refuse,  // not looked up: refused
};

struct StaticLookup {
  std::string_view web_dir;
  WorkingDirFallback fallback = WorkingDirFallback::serve;
  StaticFileCache* cache = nullptr;  // where small files of the web directory are kept, when given
};

// Blocking (reads the disk): run it on the fast pool.
FileResponse resolve_file(const StaticLookup& lookup, std::string_view raw_path);
// Blocking. 404 when the path cannot be looked at, 500 when it cannot be read.
FileResponse read_file_response(const std::string& path, StaticFileCache* cache = nullptr);

// The answer `resolve_file` would give, when it is a file that `lookup.cache` keeps
// unchanged; nothing otherwise. Costs at most one `stat`: fit for the I/O thread.
std::optional<FileResponse> resolve_kept_file(const StaticLookup& lookup, std::string_view raw_path);

// Percent-decoding ("+" stays), then UTF-8 with invalid sequences replaced by U+FFFD.
std::string url_decode(std::string_view text);

// Content type from the file name's extension, compared case-sensitively.
std::string_view mime_type(std::string_view path);

}  // namespace vorn::bridge
