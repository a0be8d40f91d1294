//! ════════════════════════════════════════════════════════════════════════
//! ✅  TỆP NGƯỜI DÙNG — tự do chỉnh sửa
//!
//! Được vorn-codegen tạo một lần duy nhất và không bao giờ bị ghi đè sau đó:
//! mã gameplay của bạn nằm ở đây.
//! ════════════════════════════════════════════════════════════════════════

#[allow(unused_imports)]
use bevy::prelude::*;

/// Được gọi một lần khi khởi động, sau `setup_scene`.
pub fn on_start() {
    // TODO: logic khởi động của bạn
}

/// Được gọi ở mỗi khung hình.
pub fn on_update() {
    // TODO: logic theo từng khung hình của bạn
}

// ── Mở rộng (tùy chọn) ───────────────────────────────────────────────────
// vorn-codegen phát hiện hai dạng dưới đây và nối chúng vào lib.rs.
// Nếu cả hai cùng được định nghĩa, plugin được ưu tiên.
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

/// Được gọi khi thực thể tên `other_name` đi vào vùng kích hoạt tên `trigger_name`.
#[allow(unused_variables)]
pub fn on_trigger_enter(trigger_name: &str, other_name: &str) {
    // Ví dụ: if trigger_name == "Goal" && other_name == "Player" { info!("Hoàn thành màn chơi"); }
}

/// Được gọi khi thực thể tên `other_name` rời khỏi vùng kích hoạt tên `trigger_name`.
#[allow(unused_variables)]
pub fn on_trigger_exit(trigger_name: &str, other_name: &str) {
    // Ví dụ: info!("{other_name} đã rời {trigger_name}");
}
