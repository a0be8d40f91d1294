// Texts of the generated project that follow the export's language: the banners of generated
// files, the read-me and the three files the developer owns.
#pragma once

#include <string>
#include <string_view>

namespace vorn::codegen {

enum class Lang { En, Fr, Vi, Ja };

// Exactly "fr", "vi" or "ja"; anything else (including "FR" or "fr-FR") is English.
Lang lang_from(std::string_view lang);

// `//!` banner of a regenerated Rust file, ending with an empty line.
std::string banner_generated(std::string_view lang);
// `#` banner of Cargo.toml, ending with an empty line.
std::string banner_generated_toml(std::string_view lang);
std::string readme_stub(std::string_view project_name, std::string_view lang);
std::string hooks_stub(std::string_view lang);
std::string user_plugins_stub(std::string_view lang);
std::string cargo_user_toml_stub(std::string_view lang);

}  // namespace vorn::codegen
