//! ════════════════════════════════════════════════════════════════════════
//! ⚠  AUTO-GENERATED FILE — DO NOT EDIT
//!
//! This file is rewritten on every export from Kelvane:
//! any manual change will be lost.
//!
//! Put your own code in the user files instead (never overwritten):
//!   • src/gen/hooks.rs         — gameplay hooks (on_start, on_update, on_trigger_*)
//!   • src/gen/user_plugins.rs  — plugins, resources and systems
//!   • Cargo.user.toml          — extra Cargo dependencies
//!
//! See README.md for details.
//! ════════════════════════════════════════════════════════════════════════

