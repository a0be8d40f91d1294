// Physics with avian3d, water, and the small crates a game uses for its data.
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render"] }
// cargo: avian3d = "0.5.0-rc.1"
// cargo: bevy_water = "0.18"
// cargo: bytemuck = { version = "1", features = ["derive"] }
// cargo: serde = { version = "1", features = ["derive"] }
// cargo: serde_json = "1"
// cargo: image = { version = "0.25", default-features = false, features = ["png"] }
use avian3d::prelude::*;
use bevy::prelude::*;
use bevy_water::{WaterPlugin, WaterSettings};

#[repr(C)]
#[derive(Clone, Copy, Default, bytemuck::Pod, bytemuck::Zeroable)]
pub struct GpuPoint {
    pub position: [f32; 3],
    pub size: f32,
}

#[derive(serde::Serialize, serde::Deserialize, Default)]
pub struct Save {
    pub level: u32,
    pub name: String,
}

pub fn plugin(app: &mut App) {
    app.add_plugins((PhysicsPlugins::default(), WaterPlugin))
        .insert_resource(WaterSettings { height: 1.0, spawn_tiles: Some(UVec2::new(4, 4)), ..default() })
        .add_systems(Startup, spawn)
        .add_systems(Update, (probe, collisions));
}

fn spawn(mut commands: Commands) {
    commands.spawn((
        RigidBody::Dynamic,
        Collider::capsule(0.4, 1.0),
        LockedAxes::new().lock_rotation_x().lock_rotation_z(),
        GravityScale(0.5),
        SweptCcd::default(),
        Restitution::ZERO,
        CollisionLayers::new(2, 4294967295u32),
        CollisionEventsEnabled,
        Transform::from_xyz(0.0, 3.0, 0.0),
    ));
    commands.spawn((RigidBody::Static, Collider::cuboid(10.0, 0.2, 10.0), Sensor));
    commands.spawn((RigidBody::Kinematic, Collider::cylinder(0.5, 2.0), LinearVelocity(Vec3::X)));
}

fn probe(spatial: SpatialQuery, bodies: Query<(Entity, &Transform), With<RigidBody>>) {
    for (entity, transform) in &bodies {
        let filter = SpatialQueryFilter::default().with_excluded_entities([entity]);
        if let Some(hit) = spatial.cast_ray(transform.translation, Dir3::NEG_Y, 5.0, true, &filter) {
            let _ = (hit.entity, hit.distance, hit.normal);
        }
    }
}

fn collisions(mut started: MessageReader<CollisionStart>) {
    for event in started.read() {
        let _ = (event.collider1, event.collider2);
    }
}

pub fn data(bytes: &[u8]) -> Option<(u32, u32, Vec<u8>, String)> {
    let height = image::load_from_memory(bytes).ok()?.to_luma8();
    let (w, h) = height.dimensions();
    let points = [GpuPoint::default()];
    let raw: &[u8] = bytemuck::cast_slice(&points);
    let text = serde_json::to_string(&Save { level: 1, name: "a".into() }).ok()?;
    let _: Save = serde_json::from_str(&text).ok()?;
    Some((w, h, raw.to_vec(), text))
}
