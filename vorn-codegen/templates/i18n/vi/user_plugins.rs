//! ════════════════════════════════════════════════════════════════════════
//! ✅  TỆP NGƯỜI DÙNG — tự do chỉnh sửa
//!
//! Được vorn-codegen tạo một lần duy nhất và không bao giờ bị ghi đè sau đó.
//! Các plugin, tài nguyên và hệ thống thêm vào `register` được
//! đăng ký ngay trước `app.run()`.
//! ════════════════════════════════════════════════════════════════════════

use bevy::prelude::*;

#[allow(unused_variables)]
pub fn register(app: &mut App) {
    // app.add_plugins(MyPlugin);
    // app.insert_resource(MyResource::default());
    // app.add_systems(Update, my_system);
}
