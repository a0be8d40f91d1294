/*
 * Chooses the language variant of each generated banner and stub. Each function keeps a static
 * array of the four template texts in Lang order and indexes it with lang_from. Language codes it
 * does not know fall back to English. Each function fills the chosen text, and readme_stub is the
 * only one that passes a slot.
 */
#include "vorn/codegen/template_i18n.hpp"

#include <array>

#include "codegen_templates.hpp"
#include "template_render.hpp"

namespace vorn::codegen {
namespace {

namespace t = templates;

// One text in the four languages, in the order of Lang.
using Texts = std::array<std::string_view, 4>;

// Indexes by the enumerator's value, so every Texts array must keep the order En, Fr, Vi, Ja.
std::string_view pick(const Texts& texts, std::string_view lang) {
  return texts[static_cast<std::size_t>(lang_from(lang))];
}

}  // namespace

// The match is exact and case-sensitive, so "FR", "fr-FR" or an empty string all give English.
Lang lang_from(std::string_view lang) {
  if (lang == "fr") return Lang::Fr;
  if (lang == "vi") return Lang::Vi;
  if (lang == "ja") return Lang::Ja;
  return Lang::En;
}

std::string banner_generated(std::string_view lang) {
  // The static array is built once, on the first call.
  static const Texts texts{t::i18n_en_banner_generated_rs, t::i18n_fr_banner_generated_rs,
                           t::i18n_vi_banner_generated_rs, t::i18n_ja_banner_generated_rs};
  return fill(pick(texts, lang));
}

std::string banner_generated_toml(std::string_view lang) {
  static const Texts texts{t::i18n_en_banner_generated_toml, t::i18n_fr_banner_generated_toml,
                           t::i18n_vi_banner_generated_toml, t::i18n_ja_banner_generated_toml};
  return fill(pick(texts, lang));
}

std::string readme_stub(std::string_view project_name, std::string_view lang) {
  static const Texts texts{t::i18n_en_README_md, t::i18n_fr_README_md, t::i18n_vi_README_md, t::i18n_ja_README_md};
  // The project name is inserted raw, with no escaping.
  return fill(pick(texts, lang), {{"display_name", project_name}});
}

std::string hooks_stub(std::string_view lang) {
  static const Texts texts{t::i18n_en_hooks_rs, t::i18n_fr_hooks_rs, t::i18n_vi_hooks_rs, t::i18n_ja_hooks_rs};
  return fill(pick(texts, lang));
}

std::string user_plugins_stub(std::string_view lang) {
  static const Texts texts{t::i18n_en_user_plugins_rs, t::i18n_fr_user_plugins_rs, t::i18n_vi_user_plugins_rs,
                           t::i18n_ja_user_plugins_rs};
  return fill(pick(texts, lang));
}

std::string cargo_user_toml_stub(std::string_view lang) {
  static const Texts texts{t::i18n_en_Cargo_user_toml, t::i18n_fr_Cargo_user_toml, t::i18n_vi_Cargo_user_toml,
                           t::i18n_ja_Cargo_user_toml};
  return fill(pick(texts, lang));
}

}  // namespace vorn::codegen
