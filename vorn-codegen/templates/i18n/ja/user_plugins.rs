//! ════════════════════════════════════════════════════════════════════════
//! ✅  ユーザーファイル — 自由に編集できます
//!
//! vorn-codegen が一度だけ作成し、その後は上書きしません。
//! `register` で追加したプラグイン、リソース、システムは
//! `app.run()` の直前に登録されます。
//! ════════════════════════════════════════════════════════════════════════

use bevy::prelude::*;

#[allow(unused_variables)]
pub fn register(app: &mut App) {
    // app.add_plugins(MyPlugin);
    // app.insert_resource(MyResource::default());
    // app.add_systems(Update, my_system);
}
