// The texts that follow the export's language: which language a code selects, the quoted lines,
// and that the four versions of each text differ only in prose.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "vorn/codegen/project.hpp"
#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string first_line_with(const std::string& text, std::string_view piece) {
  for (const auto& line : lines_of(text)) {
    if (line.find(piece) != std::string::npos) return line;
  }
  return {};
}

TEST(TemplateLanguage, OnlyExactCodesSelectALanguage) {
  const std::pair<const char*, Lang> cases[] = {
      {"fr", Lang::Fr}, {"vi", Lang::Vi}, {"ja", Lang::Ja}, {"en", Lang::En}, {"", Lang::En},
      {"de", Lang::En}, {"FR", Lang::En}, {"fr-FR", Lang::En}, {" fr", Lang::En},
  };
  for (const auto& [code, lang] : cases) EXPECT_EQ(lang_from(code), lang) << code;
  EXPECT_EQ(hooks_stub("de"), hooks_stub("en"));
  EXPECT_EQ(banner_generated("fr-FR"), banner_generated("en"));
}

TEST(TemplateLanguage, QuotedLines) {
  EXPECT_EQ(first_line_with(banner_generated("en"), "⚠"), "//! ⚠  AUTO-GENERATED FILE — DO NOT EDIT");
  EXPECT_EQ(first_line_with(banner_generated("fr"), "⚠"), "//! ⚠  FICHIER GÉNÉRÉ AUTOMATIQUEMENT — NE PAS MODIFIER");
  EXPECT_EQ(first_line_with(hooks_stub("en"), "✅"), "//! ✅  USER FILE — edit freely");
  EXPECT_EQ(first_line_with(hooks_stub("fr"), "✅"), "//! ✅  FICHIER UTILISATEUR — édite librement");
  EXPECT_NE(banner_generated_toml("en").find("# To add Cargo dependencies, edit Cargo.user.toml (never overwritten)"),
            std::string::npos);
  for (const char* lang : {"en", "fr", "vi", "ja"}) {
    // Banners end with an empty line; the Cargo.user.toml stub with a live, empty section.
    EXPECT_TRUE(banner_generated(lang).ends_with("═\n\n")) << lang;
    EXPECT_TRUE(banner_generated_toml(lang).ends_with("═\n\n")) << lang;
    EXPECT_TRUE(cargo_user_toml_stub(lang).ends_with("\n\n[dependencies]\n")) << lang;
    EXPECT_TRUE(readme_stub("My Game", lang).starts_with("# My Game\n\n")) << lang;
  }
}

// Lines that are code (or layout) rather than prose must be identical in every language.
bool is_prose(const std::string& line, std::string_view comment) {
  const auto start = line.find_first_not_of(' ');
  return start != std::string::npos && std::string_view(line).substr(start).starts_with(comment);
}

void expect_same_structure(const std::function<std::string(std::string_view)>& text, std::string_view comment,
                           const char* what) {
  const auto en = lines_of(text("en"));
  for (const char* lang : {"fr", "vi", "ja"}) {
    const auto other = lines_of(text(lang));
    ASSERT_EQ(other.size(), en.size()) << what << " " << lang;
    for (std::size_t i = 0; i < en.size(); ++i) {
      if (is_prose(en[i], comment)) {
        EXPECT_TRUE(is_prose(other[i], comment)) << what << " " << lang << " line " << i + 1 << ": " << other[i];
      } else {
        EXPECT_EQ(other[i], en[i]) << what << " " << lang << " line " << i + 1;
      }
    }
  }
}

TEST(TemplateLanguage, TranslationsKeepTheCodeAndTheLayout) {
  expect_same_structure(banner_generated, "//", "banner_generated");
  expect_same_structure(banner_generated_toml, "#", "banner_generated_toml");
  expect_same_structure(hooks_stub, "//", "hooks_stub");
  expect_same_structure(user_plugins_stub, "//", "user_plugins_stub");
  expect_same_structure(cargo_user_toml_stub, "#", "cargo_user_toml_stub");
  // The read-me: code samples, file names and table rows' first column are shared; prose is not.
  const auto readme = [](std::string_view lang) { return readme_stub("Game", lang); };
  const auto en = lines_of(readme("en"));
  for (const char* lang : {"fr", "vi", "ja"}) {
    const auto other = lines_of(readme(lang));
    ASSERT_EQ(other.size(), en.size()) << lang;
    bool in_code = false;
    for (std::size_t i = 0; i < en.size(); ++i) {
      const bool fence = en[i].starts_with("```");
      // Inside code samples only comments and quoted messages are translated.
      const bool code = in_code && !is_prose(en[i], "//") && !en[i].starts_with("# ") &&
                        en[i].find('"') == std::string::npos;
      const bool shared = fence || code ||
                          en[i].starts_with("- `") || en[i].starts_with("|---") || en[i].empty();
      if (shared) {
        EXPECT_EQ(other[i], en[i]) << "README " << lang << " line " << i + 1;
      }
      if (en[i].starts_with("| `")) {
        EXPECT_EQ(other[i].substr(0, other[i].find(" |", 2)), en[i].substr(0, en[i].find(" |", 2))) << lang;
      }
      if (fence) in_code = !in_code;
    }
  }
}

TEST(TemplateLanguage, StubsOfferNoHookExtensionUntilTheDeveloperWritesOne) {
  // The commented-out examples in the hooks stub must not switch the wiring on.
  for (const char* lang : {"en", "fr", "vi", "ja"}) EXPECT_EQ(detect_hooks_extensions(hooks_stub(lang)), HooksExtensions{});
}

}  // namespace
}  // namespace vorn::codegen
