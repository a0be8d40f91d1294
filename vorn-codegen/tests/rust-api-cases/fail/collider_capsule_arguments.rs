// avian's Collider::capsule(radius, length).
// expect: takes 2 arguments
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_pbr", "bevy_render"] }
// cargo: avian3d = "0.5.0-rc.1"
use avian3d::prelude::*;

pub fn capsule() -> Collider {
    Collider::capsule(0.5, 1.0, 2.0)
}
