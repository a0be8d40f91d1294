#include "vorn/codegen/template_i18n.hpp"

namespace vorn::codegen {

std::string banner_generated(std::string_view lang) {
  if (lang == "fr") {
    return "//! ═══════════════════════════════════════════════════════════════════════\n"
           "//! ⚠  FICHIER GÉNÉRÉ AUTOMATIQUEMENT — NE PAS MODIFIER\n"
           "//!\n"
           "//! Ce fichier est réécrit à chaque export depuis Kelvane : toute modification\n"
           "//! manuelle sera perdue. Utilise plutôt les fichiers utilisateur :\n"
           "//!   • src/gen/hooks.rs        — hooks de gameplay\n"
           "//!   • src/gen/user_plugins.rs — plugins, ressources et systèmes\n"
           "//!   • Cargo.user.toml         — dépendances supplémentaires\n"
           "//!\n"
           "//! Voir README.md.\n"
           "//! ═══════════════════════════════════════════════════════════════════════\n"
           "\n";
  }
  if (lang == "vi") {
    return "//! ═══════════════════════════════════════════════════════════════════════\n"
           "//! ⚠  TỆP ĐƯỢC TẠO TỰ ĐỘNG — KHÔNG CHỈNH SỬA\n"
           "//!\n"
           "//! Tệp này được ghi lại sau mỗi lần xuất từ Kelvane: mọi thay đổi thủ công\n"
           "//! sẽ bị mất. Hãy dùng các tệp của người dùng:\n"
           "//!   • src/gen/hooks.rs        — hook gameplay\n"
           "//!   • src/gen/user_plugins.rs — plugin, tài nguyên và hệ thống\n"
           "//!   • Cargo.user.toml         — phụ thuộc bổ sung\n"
           "//!\n"
           "//! Xem README.md.\n"
           "//! ═══════════════════════════════════════════════════════════════════════\n"
           "\n";
  }
  if (lang == "ja") {
    return "//! ═══════════════════════════════════════════════════════════════════════\n"
           "//! ⚠  自動生成ファイル — 編集しないでください\n"
           "//!\n"
           "//! このファイルは Kelvane からのエクスポートのたびに書き直されます。\n"
           "//! 手動の変更は失われます。代わりにユーザーファイルを使ってください:\n"
           "//!   • src/gen/hooks.rs        — ゲームプレイのフック\n"
           "//!   • src/gen/user_plugins.rs — プラグイン、リソース、システム\n"
           "//!   • Cargo.user.toml         — 追加の依存関係\n"
           "//!\n"
           "//! README.md を参照してください。\n"
           "//! ═══════════════════════════════════════════════════════════════════════\n"
           "\n";
  }
  return "//! ═══════════════════════════════════════════════════════════════════════\n"
         "//! ⚠  AUTO-GENERATED FILE — DO NOT EDIT\n"
         "//!\n"
         "//! This file is rewritten on every export from Kelvane: manual changes\n"
         "//! will be lost. Use the user files instead:\n"
         "//!   • src/gen/hooks.rs        — gameplay hooks\n"
         "//!   • src/gen/user_plugins.rs — plugins, resources and systems\n"
         "//!   • Cargo.user.toml         — extra dependencies\n"
         "//!\n"
         "//! See README.md.\n"
         "//! ═══════════════════════════════════════════════════════════════════════\n"
         "\n";
}

}  // namespace vorn::codegen
