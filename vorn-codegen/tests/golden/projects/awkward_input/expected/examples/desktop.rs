//! ════════════════════════════════════════════════════════════════════════
//! ⚠  FICHIER GÉNÉRÉ AUTOMATIQUEMENT — NE PAS MODIFIER
//!
//! Ce fichier est réécrit à chaque export depuis Kelvane :
//! toute modification manuelle sera perdue.
//!
//! Place ton code dans les fichiers utilisateur (jamais écrasés) :
//!   • src/gen/hooks.rs         — hooks de gameplay (on_start, on_update, on_trigger_*)
//!   • src/gen/user_plugins.rs  — plugins, ressources et systèmes
//!   • Cargo.user.toml          — dépendances Cargo supplémentaires
//!
//! Voir README.md pour les détails.
//! ════════════════════════════════════════════════════════════════════════

//! Point d'entrée desktop. Sur Android, c'est #[bevy_main] dans lib.rs qui prend le relais.

fn main() {
    _3d__quoted__ete::main();
}
