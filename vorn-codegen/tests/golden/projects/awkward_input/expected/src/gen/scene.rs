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
use bevy::prelude::*;

/// Spawne toutes les entités de la scène.
/// À appeler dans un système `Startup` :
/// ```rust,no_run
/// app.add_systems(Startup, setup_scene);
/// ```
pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>) {
    // --- "Director" ---
    commands.spawn((
        Name::new("Director"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 1.308997_f32,
                near: 0.100000_f32,
                far: f32::INFINITY,
                ..Default::default()
            }),
            bevy::core_pipeline::Skybox {
                image: asset_server.load("sky/night.ktx2"),
                brightness: 1000.0_f32,
                rotation: Quat::IDENTITY,
            },
            bevy::post_process::bloom::Bloom { intensity: 0.200000_f32, ..Default::default() },
            bevy::core_pipeline::tonemapping::Tonemapping::AcesFitted,
            bevy::camera::Exposure { ev100: f32::NEG_INFINITY },
            bevy::post_process::dof::DepthOfField { focal_distance: 8.0000_f32, aperture_f_stops: 1.4000_f32, ..Default::default() },
            bevy::pbr::DistanceFog {
                color: Color::srgba(0.200000_f32, 0.200000_f32, 0.300000_f32, 1.000000_f32),
                falloff: bevy::pbr::FogFalloff::Linear { start: 5.000000_f32, end: f32::NAN },
                ..Default::default()
            },
            bevy::audio::SpatialListener::default(),
        ),
        SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset("models/drone.GLB"))),
        Transform {
            translation: Vec3::new(0.000000_f32, 2.000000_f32, -5.000000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
        (
            super::gameplay::PlayerMarker {
                speed: 4.000_f32,
                sprint_speed: 8.000_f32,
                jump_height: 1.000_f32,
                gravity: 20.000_f32,
                mode: "Physics".to_string(),
                key_forward:  "KeyW".to_string(),
                key_backward: "KeyS".to_string(),
                key_left:     "KeyA".to_string(),
                key_right:    "KeyD".to_string(),
                key_jump:     "Space".to_string(),
                key_sprint:   "ShiftLeft".to_string(),
                rotation_speed: 3.000_f32,
                velocity_y: 0.0_f32,
                on_ground: true,
                ground_sensor_distance: 0.650_f32,
                is_moving: false,
                wall_probe_dist: 0.450_f32,
                wall_slope_threshold: 0.400_f32,
                air_slope_threshold: 0.700_f32,
            },
            avian3d::prelude::GravityScale(0.0),
            avian3d::prelude::LockedAxes::new().lock_rotation_x().lock_rotation_y().lock_rotation_z().lock_translation_y(),
            avian3d::prelude::SweptCcd::default(),
        ),
        super::gameplay::CameraFollowMarker {
            offset: Vec3::new(0.000_f32, 2.000_f32, -5.000_f32),
            smooth: 4.000_f32,
            look_at_target: true,
            camera_margin: 0.300_f32,
        },
        super::gameplay::NavigationAgent {
            target_entity: "Hero".to_string(),
            speed: 2.000_f32,
            stop_distance: 1.500_f32,
            rotate_toward_target: true,
        },
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Dynamic,
            avian3d::prelude::Collider::capsule(0.250_f32, 0.800_f32),
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionLayers::new(2, 5u32),
        ),
    ));
    // --- "Minimap" ---
    commands.spawn((
        Name::new("Minimap"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 0.523599_f32,
                near: 0.500000_f32,
                far: 200.0_f32,
                ..Default::default()
            }),
            Camera {
                clear_color: ClearColorConfig::None,
                ..Default::default()
            },
            bevy::core_pipeline::tonemapping::Tonemapping::BlenderFilmic,
        ),
    ));
    // --- "Radio" ---
    commands.spawn((
        Name::new("Radio"),
        (
            AudioPlayer::new(asset_server.load("audio/song.ogg")),
            PlaybackSettings {
                mode: if true { bevy::audio::PlaybackMode::Loop } else { bevy::audio::PlaybackMode::Once },
                volume: bevy::audio::Volume::Linear(0.700_f32),
                paused: !true,
                spatial: true,
                spatial_scale: Some(bevy::audio::SpatialScale::new(1.0 / 12.000_f32)),
                ..default()
            },
        ),
        Transform {
            translation: Vec3::new(3.000000_f32, 1.000000_f32, 0.000000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
    ));
    // --- "Flicker" ---
    commands.spawn((
        Name::new("Flicker"),
        PointLight {
            color: Color::srgba(1.000000_f32, 0.600000_f32, 0.200000_f32, 1.000000_f32),
            intensity: 400.0_f32,
            range: f32::NAN,
            radius: 0.1000_f32,
            shadows_enabled: false,
            ..default()
        },
    ));
    // --- "Hero" ---
    commands.spawn((
        Name::new("Hero"),
        SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset("models/hero.glb"))),
        super::gameplay::PlayerMarker {
            speed: 5.000_f32,
            sprint_speed: 9.000_f32,
            jump_height: 1.200_f32,
            gravity: 20.000_f32,
            mode: "ThirdPerson".to_string(),
            key_forward:  "KeyW".to_string(),
            key_backward: "KeyS".to_string(),
            key_left:     "KeyA".to_string(),
            key_right:    "KeyD".to_string(),
            key_jump:     "Space".to_string(),
            key_sprint:   "ShiftLeft".to_string(),
            rotation_speed: 3.000_f32,
            velocity_y: 0.0_f32,
            on_ground: true,
            ground_sensor_distance: 0.900_f32,
            is_moving: false,
            wall_probe_dist: 0.450_f32,
            wall_slope_threshold: 0.400_f32,
            air_slope_threshold: 0.700_f32,
        },
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Kinematic,
            avian3d::prelude::Collider::cylinder(0.350_f32, 1.800_f32),
        ),
    ));
    // --- "Harvest" ---
    commands.spawn((
        Name::new("Harvest"),
    ));
    // --- "Tower" ---
    commands.spawn((
        Name::new("Tower"),
    ));
    // --- "Pit" ---
    commands.spawn((
        Name::new("Pit"),
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::cylinder(2.0000_f32, 3.0000_f32),
            super::gameplay::TriggerTag("Pit".to_string()),
        ),
    ));
    // --- "Dunes" ---
    commands.spawn((
        Name::new("Dunes"),
        super::gameplay::TerrainTag("Dunes".to_string()),
    ));
    // --- "Cloud" ---
    commands.spawn((
        Name::new("Cloud"),
        (
            super::gameplay::SplatTag { name: "Cloud" },
            Visibility::default(),
        ),
    ));
    // --- "Bay" ---
    commands.spawn((
        Name::new("Bay"),
    ));
}
