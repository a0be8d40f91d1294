//! Screenshots of a render target (crates/bevy_render/src/view/window/screenshot.rs), as the
//! debug plugin takes them: spawn a `Screenshot`, observe `ScreenshotCaptured` on it. The
//! render-world systems and pipeline are not described.

use std::path::Path;

use bevy_asset::Handle;
use bevy_camera::{ManualTextureViewHandle, RenderTarget};
use bevy_derive::{Deref, DerefMut};
use bevy_ecs::component::Component;
use bevy_ecs::entity::Entity;
use bevy_ecs::event::EntityEvent;
use bevy_ecs::observer::On;
use bevy_image::Image;

// crates/bevy_render/src/view/window/screenshot.rs:42
#[derive(EntityEvent, Deref, DerefMut, Debug)]
pub struct ScreenshotCaptured {
    pub entity: Entity,
    #[deref]
    pub image: Image,
}

// crates/bevy_render/src/view/window/screenshot.rs:73
#[derive(Component, Deref, DerefMut, Debug)]
pub struct Screenshot(pub RenderTarget);

// crates/bevy_render/src/view/window/screenshot.rs:78
#[derive(Component, Default)]
pub struct Capturing;

// crates/bevy_render/src/view/window/screenshot.rs:83
#[derive(Component, Default)]
pub struct Captured;

// crates/bevy_render/src/view/window/screenshot.rs:86
impl Screenshot {
    // crates/bevy_render/src/view/window/screenshot.rs:88
    pub fn window(window: Entity) -> Self {
        todo!()
    }

    // crates/bevy_render/src/view/window/screenshot.rs:93
    pub fn primary_window() -> Self {
        todo!()
    }

    // crates/bevy_render/src/view/window/screenshot.rs:98
    pub fn image(image: Handle<Image>) -> Self {
        todo!()
    }

    // crates/bevy_render/src/view/window/screenshot.rs:103
    pub fn texture_view(texture_view: ManualTextureViewHandle) -> Self {
        todo!()
    }
}

// crates/bevy_render/src/view/window/screenshot.rs:129
pub fn save_to_disk(path: impl AsRef<Path>) -> impl FnMut(On<ScreenshotCaptured>) {
    let _ = path.as_ref();
    |_captured: On<ScreenshotCaptured>| todo!()
}
