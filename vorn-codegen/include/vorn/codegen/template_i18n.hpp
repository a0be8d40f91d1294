// Texts of the generated project that follow the export's language.
#pragma once

#include <string>
#include <string_view>

namespace vorn::codegen {

// `//!` banner of a regenerated Rust file, ending with an empty line. "fr", "vi" and "ja" select
// French, Vietnamese and Japanese; anything else is English.
std::string banner_generated(std::string_view lang);

}  // namespace vorn::codegen
