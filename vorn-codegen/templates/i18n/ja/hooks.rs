//! ════════════════════════════════════════════════════════════════════════
//! ✅  ユーザーファイル — 自由に編集できます
//!
//! vorn-codegen が一度だけ作成し、その後は上書きしません。
//! ゲームプレイのコードはここに書きます。
//! ════════════════════════════════════════════════════════════════════════

#[allow(unused_imports)]
use bevy::prelude::*;

/// 起動時に一度、`setup_scene` の後に呼ばれます。
pub fn on_start() {
    // TODO: 起動時の処理
}

/// 毎フレーム呼ばれます。
pub fn on_update() {
    // TODO: 毎フレームの処理
}

// ── 拡張（任意）────────────────────────────────────────────────────────
// vorn-codegen は以下の二つの形を検出し、lib.rs に組み込みます。
// 両方が定義されている場合はプラグインが優先されます。
//
// pub fn build(app: &mut App) {
//     app.add_systems(Update, my_system);
// }
//
// pub struct HooksPlugin;
//
// impl Plugin for HooksPlugin {
//     fn build(&self, app: &mut App) {
//         app.add_systems(Update, my_system);
//     }
// }

/// `other_name` という名前のエンティティが `trigger_name` という名前のトリガー領域に入ったときに呼ばれます。
#[allow(unused_variables)]
pub fn on_trigger_enter(trigger_name: &str, other_name: &str) {
    // 例: if trigger_name == "Goal" && other_name == "Player" { info!("ステージクリア"); }
}

/// `other_name` という名前のエンティティが `trigger_name` という名前のトリガー領域から出たときに呼ばれます。
#[allow(unused_variables)]
pub fn on_trigger_exit(trigger_name: &str, other_name: &str) {
    // 例: info!("{other_name} が {trigger_name} から出ました");
}
