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
use bevy::prelude::*;

/// Spawne toutes les entités de la scène.
/// À appeler dans un système `Startup` :
/// ```rust,no_run
/// app.add_systems(Startup, setup_scene);
/// ```
pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>, mut meshes: ResMut<Assets<Mesh>>, mut materials: ResMut<Assets<StandardMaterial>>) {
    // --- "Main Camera" ---
    commands.spawn((
        Name::new("Main Camera"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 1.570796_f32,
                near: 0.050000_f32,
                far: 750.0_f32,
                ..Default::default()
            }),
            Camera {
                clear_color: ClearColorConfig::Custom(Color::srgba(0.100000_f32, 0.200000_f32, 0.300000_f32, 1.000000_f32)),
                ..Default::default()
            },
            bevy::post_process::bloom::Bloom { intensity: 0.300000_f32, ..Default::default() },
            bevy::core_pipeline::tonemapping::Tonemapping::AgX,
            bevy::camera::Exposure { ev100: 9.700000_f32 },
            bevy::post_process::dof::DepthOfField { focal_distance: 12.5000_f32, aperture_f_stops: 2.8000_f32, ..Default::default() },
            bevy::pbr::DistanceFog {
                color: Color::srgba(0.600000_f32, 0.700000_f32, 0.800000_f32, 1.000000_f32),
                falloff: bevy::pbr::FogFalloff::Linear { start: 10.000000_f32, end: 80.000000_f32 },
                ..Default::default()
            },
            bevy::audio::SpatialListener::default(),
        ),
        Transform {
            translation: Vec3::new(0.000000_f32, 3.000000_f32, -6.000000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 1.000000_f32, 0.000000_f32, 0.000000_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
        super::gameplay::CameraFollowMarker {
            offset: Vec3::new(0.000_f32, 3.000_f32, -6.000_f32),
            smooth: 5.000_f32,
            look_at_target: true,
            camera_margin: 0.250_f32,
        },
    ));
    // --- "Sky Camera" ---
    commands.spawn((
        Name::new("Sky Camera"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 1.047198_f32,
                near: 0.100000_f32,
                far: 1000.0_f32,
                ..Default::default()
            }),
            bevy::core_pipeline::Skybox {
                image: asset_server.load("sky/day.ktx2"),
                brightness: 1500.0_f32,
                rotation: Quat::IDENTITY,
            },
            bevy::core_pipeline::tonemapping::Tonemapping::BlenderFilmic,
            bevy::pbr::DistanceFog {
                color: Color::srgba(0.500000_f32, 0.500000_f32, 0.500000_f32, 1.000000_f32),
                falloff: bevy::pbr::FogFalloff::ExponentialSquared { density: 0.020000_f32 },
                ..Default::default()
            },
        ),
    ));
    // --- "Plain Camera" ---
    commands.spawn((
        Name::new("Plain Camera"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 1.047198_f32,
                near: 0.100000_f32,
                far: 1000.0_f32,
                ..Default::default()
            }),
            Camera {
                clear_color: ClearColorConfig::Custom(Color::srgba(0.100000_f32, 0.100000_f32, 0.100000_f32, 1.000000_f32)),
                ..Default::default()
            },
            bevy::core_pipeline::tonemapping::Tonemapping::BlenderFilmic,
        ),
    ));
    // --- "Overlay" ---
    commands.spawn((
        Name::new("Overlay"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 0.785398_f32,
                near: 0.100000_f32,
                far: 100.0_f32,
                ..Default::default()
            }),
            Camera {
                clear_color: ClearColorConfig::None,
                ..Default::default()
            },
            bevy::core_pipeline::tonemapping::Tonemapping::TonyMcMapface,
            bevy::pbr::DistanceFog {
                color: Color::srgba(0.500000_f32, 0.500000_f32, 0.500000_f32, 1.000000_f32),
                falloff: bevy::pbr::FogFalloff::Exponential { density: 0.050000_f32 },
                ..Default::default()
            },
        ),
    ));
    // --- "Skyless" ---
    commands.spawn((
        Name::new("Skyless"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 0.872665_f32,
                near: 0.100000_f32,
                far: 100.0_f32,
                ..Default::default()
            }),
            bevy::core_pipeline::tonemapping::Tonemapping::Reinhard,
        ),
    ));
    // --- "Sun" ---
    commands.spawn((
        Name::new("Sun"),
        DirectionalLight {
            color: Color::srgba(1.000000_f32, 0.950000_f32, 0.900000_f32, 1.000000_f32),
            illuminance: 12000.0_f32,
            shadows_enabled: true,
            ..default()
        },
    ));
    // --- "Default Sun" ---
    commands.spawn((
        Name::new("Default Sun"),
        DirectionalLight {
            color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
            illuminance: 10000.0_f32,
            shadows_enabled: true,
            ..default()
        },
    ));
    // --- "Lamp" ---
    commands.spawn((
        Name::new("Lamp"),
        PointLight {
            color: Color::srgba(1.000000_f32, 0.800000_f32, 0.600000_f32, 1.000000_f32),
            intensity: 800.0_f32,
            range: 12.000_f32,
            radius: 0.1250_f32,
            shadows_enabled: false,
            ..default()
        },
    ));
    // --- "Default Lamp" ---
    commands.spawn((
        Name::new("Default Lamp"),
        PointLight {
            color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
            intensity: 10000.0_f32,
            range: 20.000_f32,
            radius: 0.0000_f32,
            shadows_enabled: true,
            ..default()
        },
    ));
    // --- "Spot" ---
    commands.spawn((
        Name::new("Spot"),
        SpotLight {
            color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
            intensity: 2000.0_f32,
            range: 20.000_f32,
            outer_angle: 0.600000_f32,
            inner_angle: 0.400000_f32,
            shadows_enabled: true,
            ..default()
        },
    ));
    // --- "Default Spot" ---
    commands.spawn((
        Name::new("Default Spot"),
        SpotLight {
            color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
            intensity: 10000.0_f32,
            range: 20.000_f32,
            outer_angle: 0.785398_f32,
            inner_angle: 0.523599_f32,
            shadows_enabled: true,
            ..default()
        },
    ));
    // --- "Music" ---
    commands.spawn((
        Name::new("Music"),
        (
            AudioPlayer::new(asset_server.load("audio/theme.ogg")),
            PlaybackSettings {
                mode: if true { bevy::audio::PlaybackMode::Loop } else { bevy::audio::PlaybackMode::Once },
                volume: bevy::audio::Volume::Linear(0.800_f32),
                paused: !false,
                spatial: true,
                spatial_scale: Some(bevy::audio::SpatialScale::new(1.0 / 25.000_f32)),
                ..default()
            },
        ),
    ));
    // --- "Ambience" ---
    commands.spawn((
        Name::new("Ambience"),
        PlaybackSettings {
            mode: if false { bevy::audio::PlaybackMode::Loop } else { bevy::audio::PlaybackMode::Once },
            volume: bevy::audio::Volume::Linear(1.000_f32),
            paused: !true,
            spatial: true,
            spatial_scale: Some(bevy::audio::SpatialScale::new(1.0 / 50.000_f32)),
            ..default()
        },
    ));
    // --- "Click" ---
    commands.spawn((
        Name::new("Click"),
        (
            AudioPlayer::new(asset_server.load("audio/click.wav")),
            PlaybackSettings {
                mode: if false { bevy::audio::PlaybackMode::Loop } else { bevy::audio::PlaybackMode::Once },
                volume: bevy::audio::Volume::Linear(0.500_f32),
                paused: !true,
                ..default()
            },
        ),
    ));
    // --- "Sea" ---
    commands.spawn((
        Name::new("Sea"),
        Transform {
            translation: Vec3::new(0.000000_f32, -1.250000_f32, 0.000000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
    ));
    // --- "Second Sea" ---
    commands.spawn((
        Name::new("Second Sea"),
    ));
    // --- "Score" ---
    commands.spawn((
        Name::new("Score"),
    ));
    // --- "Door" ---
    commands.spawn((
        Name::new("Door"),
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::cuboid(2.0000_f32, 4.0000_f32, 6.0000_f32),
            super::gameplay::TriggerTag("Door".to_string()),
        ),
    ));
    // --- "Well" ---
    commands.spawn((
        Name::new("Well"),
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::sphere(1.5000_f32),
            super::gameplay::TriggerTag("Well".to_string()),
        ),
    ));
    // --- "Column" ---
    commands.spawn((
        Name::new("Column"),
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::cylinder(0.5000_f32, 8.0000_f32),
            super::gameplay::TriggerTag("Column".to_string()),
        ),
    ));
    // --- "entité #20" ---
    commands.spawn((
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::cuboid(2.0000_f32, 2.0000_f32, 2.0000_f32),
            super::gameplay::TriggerTag("Trigger".to_string()),
        ),
    ));
    // --- "Patrol" ---
    commands.spawn((
        Name::new("Patrol"),
        super::gameplay::PathFollowerTag("Patrol".to_string()),
    ));
    // --- "entité #22" ---
    commands.spawn((
        super::gameplay::PathFollowerTag("Path".to_string()),
    ));
    // --- "Fire" ---
    commands.spawn((
        Name::new("Fire"),
        super::gameplay::ParticleEmitterTag("Fire".to_string()),
    ));
    // --- "entité #24" ---
    commands.spawn((
        super::gameplay::ParticleEmitterTag("Particle".to_string()),
    ));
    // --- "Ground" ---
    commands.spawn((
        Name::new("Ground"),
        super::gameplay::TerrainTag("Ground".to_string()),
    ));
    // --- "entité #26" ---
    commands.spawn((
        super::gameplay::TerrainTag("Terrain".to_string()),
    ));
    // --- "Statue" ---
    commands.spawn((
        Name::new("Statue"),
        (
            super::gameplay::SplatTag { name: "Statue" },
            Visibility::default(),
        ),
    ));
    // --- "entité #28" ---
    commands.spawn((
        Visibility::Hidden,
        super::gameplay::SplatTag { name: "GaussianSplat" },
    ));
    // --- "Hero" ---
    commands.spawn((
        Name::new("Hero"),
        SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset("models/hero.glb"))),
        Transform {
            translation: Vec3::new(0.000000_f32, 1.000000_f32, 0.000000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 0.707107_f32, 0.000000_f32, 0.707107_f32),
            scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
        },
        (
            super::gameplay::PlayerMarker {
                speed: 5.000_f32,
                sprint_speed: 9.000_f32,
                jump_height: 1.200_f32,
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
                ground_sensor_distance: 1.700_f32,
                is_moving: false,
                wall_probe_dist: 0.450_f32,
                wall_slope_threshold: 0.400_f32,
                air_slope_threshold: 0.700_f32,
            },
            avian3d::prelude::GravityScale(0.0),
            avian3d::prelude::LockedAxes::new().lock_rotation_x().lock_rotation_y().lock_rotation_z().lock_translation_y(),
            avian3d::prelude::SweptCcd::default(),
        ),
        super::gameplay::NavigationAgent {
            target_entity: "Goal \"A\"".to_string(),
            speed: 2.500_f32,
            stop_distance: 1.000_f32,
            rotate_toward_target: true,
        },
        avian3d::prelude::RigidBody::Kinematic,
    ))
    .with_children(|parent| {
        // --- "Hero Collider" ---
        parent.spawn((
            Name::new("Hero Collider"),
            Transform {
                translation: Vec3::new(0.000000_f32, -0.900000_f32, 0.000000_f32),
                rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
                scale: Vec3::new(1.000000_f32, 1.000000_f32, 1.000000_f32),
            },
            (
                avian3d::prelude::Collider::capsule(0.300_f32, 1.000_f32),
                avian3d::prelude::Sensor,
                avian3d::prelude::CollisionLayers::new(2, 4294967295u32),
            ),
        ));
    });
    // --- "Walker" ---
    commands.spawn((
        Name::new("Walker"),
        super::gameplay::PlayerMarker {
            speed: 4.000_f32,
            sprint_speed: 7.000_f32,
            jump_height: 1.000_f32,
            gravity: 20.000_f32,
            mode: "ThirdPerson".to_string(),
            key_forward:  "ArrowUp".to_string(),
            key_backward: "KeyS".to_string(),
            key_left:     "KeyA".to_string(),
            key_right:    "KeyD".to_string(),
            key_jump:     "KeyJ".to_string(),
            key_sprint:   "ShiftLeft".to_string(),
            rotation_speed: 3.000_f32,
            velocity_y: 0.0_f32,
            on_ground: true,
            ground_sensor_distance: 0.750_f32,
            is_moving: false,
            wall_probe_dist: 0.450_f32,
            wall_slope_threshold: 0.400_f32,
            air_slope_threshold: 0.700_f32,
        },
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Dynamic,
            avian3d::prelude::Collider::cuboid(1.000_f32, 2.000_f32, 1.000_f32),
        ),
    ));
    // --- "Floater" ---
    commands.spawn((
        Name::new("Floater"),
        (
            super::gameplay::PlayerMarker {
                speed: 3.000_f32,
                sprint_speed: 6.000_f32,
                jump_height: 0.500_f32,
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
                ground_sensor_distance: 0.400_f32,
                is_moving: false,
                wall_probe_dist: 0.450_f32,
                wall_slope_threshold: 0.400_f32,
                air_slope_threshold: 0.700_f32,
            },
            avian3d::prelude::GravityScale(0.0),
            avian3d::prelude::LockedAxes::new().lock_rotation_x().lock_rotation_y().lock_rotation_z().lock_translation_y(),
            avian3d::prelude::SweptCcd::default(),
        ),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Dynamic,
            avian3d::prelude::Collider::sphere(0.400_f32),
        ),
    ));
    // --- "Crate" ---
    commands.spawn((
        Name::new("Crate"),
        Visibility::Hidden,
        (
            Mesh3d(meshes.add(Cuboid::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
                metallic: 0.100000_f32,
                perceptual_roughness: 0.900000_f32,
                emissive: LinearRgba::new(2.000000_f32, 1.000000_f32, 0.000000_f32, 1.0),
                reflectance: 0.500000_f32,
                alpha_mode: AlphaMode::Mask(0.5),
                // TODO: custom shader — charger et appliquer 'shaders/glow.wgsl'
                uv_transform: bevy::math::Affine2::from_scale_angle_translation(
                    bevy::math::Vec2::new(2.000000_f32, 2.000000_f32), 0.0_f32,
                    bevy::math::Vec2::new(0.500000_f32, 0.000000_f32),
                ),
                base_color_texture: Some(asset_server.load_with_settings::<bevy::prelude::Image, bevy::image::ImageLoaderSettings>("textures/crate.png", |s| { s.sampler = bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor { address_mode_u: bevy::image::ImageAddressMode::Repeat, address_mode_v: bevy::image::ImageAddressMode::Repeat, ..Default::default() }); })),
                emissive_texture: Some(asset_server.load_with_settings::<bevy::prelude::Image, bevy::image::ImageLoaderSettings>("textures/crate_e.png", |s| { s.sampler = bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor { address_mode_u: bevy::image::ImageAddressMode::Repeat, address_mode_v: bevy::image::ImageAddressMode::Repeat, ..Default::default() }); })),
                normal_map_texture: Some(asset_server.load_with_settings::<bevy::prelude::Image, bevy::image::ImageLoaderSettings>("textures/crate_n.png", |s| { s.sampler = bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor { address_mode_u: bevy::image::ImageAddressMode::Repeat, address_mode_v: bevy::image::ImageAddressMode::Repeat, ..Default::default() }); })),
                metallic_roughness_texture: Some(asset_server.load_with_settings::<bevy::prelude::Image, bevy::image::ImageLoaderSettings>("textures/crate_mr.png", |s| { s.sampler = bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor { address_mode_u: bevy::image::ImageAddressMode::Repeat, address_mode_v: bevy::image::ImageAddressMode::Repeat, ..Default::default() }); })),
                occlusion_texture: Some(asset_server.load_with_settings::<bevy::prelude::Image, bevy::image::ImageLoaderSettings>("textures/crate_ao.png", |s| { s.sampler = bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor { address_mode_u: bevy::image::ImageAddressMode::Repeat, address_mode_v: bevy::image::ImageAddressMode::Repeat, ..Default::default() }); })),
                ..default()
            })),
        ),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Dynamic,
            avian3d::prelude::Collider::cuboid(1.000_f32, 1.000_f32, 1.000_f32),
            avian3d::prelude::CollisionLayers::new(1, 1u32),
        ),
    ));
    // --- "Glass" ---
    commands.spawn((
        Name::new("Glass"),
        (
            Mesh3d(meshes.add(Sphere::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.900000_f32, 0.900000_f32, 1.000000_f32, 0.300000_f32),
                metallic: 0.000000_f32,
                perceptual_roughness: 0.100000_f32,
                emissive: LinearRgba::new(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.0),
                reflectance: 0.800000_f32,
                alpha_mode: AlphaMode::Blend,
                // TODO: custom shader — charger et appliquer 'shaders/glow.wgsl'
                base_color_texture: Some(asset_server.load("textures/glass.png")),
                ..default()
            })),
        ),
    ));
    // --- "Marble" ---
    commands.spawn((
        Name::new("Marble"),
        (
            Mesh3d(meshes.add(Cylinder::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.900000_f32, 0.900000_f32, 0.900000_f32, 1.000000_f32),
                metallic: 0.000000_f32,
                perceptual_roughness: 0.500000_f32,
                emissive: LinearRgba::new(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.0),
                reflectance: 0.500000_f32,
                alpha_mode: AlphaMode::Opaque,
                // TODO: custom shader — charger et appliquer 'shaders/alpha.wgsl'
                ..default()
            })),
        ),
    ));
    // --- "Cone" ---
    commands.spawn((
        Name::new("Cone"),
        (
            Mesh3d(meshes.add(Cone::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(1.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
                ..default()
            })),
        ),
    ));
    // --- "Pill" ---
    commands.spawn((
        Name::new("Pill"),
        (
            Mesh3d(meshes.add(Capsule3d::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.000000_f32, 1.000000_f32, 0.000000_f32, 1.000000_f32),
                ..default()
            })),
        ),
    ));
    // --- "Floor" ---
    commands.spawn((
        Name::new("Floor"),
        (
            Mesh3d(meshes.add(Plane3d::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.300000_f32, 0.300000_f32, 0.300000_f32, 1.000000_f32),
                ..default()
            })),
        ),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Static,
            avian3d::prelude::Collider::cuboid(100.000_f32, 0.100_f32, 100.000_f32),
            avian3d::prelude::CollisionLayers::new(2, 4294967295u32),
        ),
    ));
    // --- "Rock" ---
    commands.spawn((
        Name::new("Rock"),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Static,
            // TODO: Mesh collider — nécessite un chargement async
            avian3d::prelude::CollisionLayers::new(2, 3u32),
        ),
    ));
    // --- "Level" ---
    commands.spawn((
        Name::new("Level"),
        // TODO: Mesh collider — nécessite un chargement async
    ));
    // --- "Coin" ---
    commands.spawn((
        Name::new("Coin"),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Static,
            avian3d::prelude::Collider::sphere(0.250_f32),
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionLayers::new(4, 1u32),
        ),
    ));
    // --- "Pillar" ---
    commands.spawn((
        Name::new("Pillar"),
        (
            #[cfg(not(target_os = "android"))]
            avian3d::prelude::RigidBody::Kinematic,
            avian3d::prelude::Collider::cylinder(0.500_f32, 4.000_f32),
        ),
    ));
    // --- "Car" ---
    commands.spawn((
        Name::new("Car"),
        Transform {
            translation: Vec3::new(10.000000_f32, 0.000000_f32, -3.500000_f32),
            rotation: Quat::from_xyzw(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.000000_f32),
            scale: Vec3::new(2.000000_f32, 1.000000_f32, 4.000000_f32),
        },
    ))
    .with_children(|parent| {
        // --- "Car Hitbox" ---
        parent.spawn((
            Name::new("Car Hitbox"),
        ));
        // --- "Wheel" ---
        parent.spawn((
            Name::new("Wheel"),
            (
                Mesh3d(meshes.add(Cylinder::default())),
                MeshMaterial3d(materials.add(StandardMaterial {
                    base_color: Color::srgba(0.100000_f32, 0.100000_f32, 0.100000_f32, 1.000000_f32),
                    ..default()
                })),
            ),
        ))
        .with_children(|parent| {
            // --- "entité #46" ---
            parent.spawn((
            ));
        });
    });
    // --- "Say "hi" \ bye" ---
    commands.spawn((
        Name::new("Say \"hi\" \\ bye"),
    ));
    // --- "entité #50" ---
    commands.spawn((
    ));
    // --- "Two Lines tab" ---
    commands.spawn((
        Name::new("Two\nLines\ttab"),
    ));
    // --- "Agent" ---
    commands.spawn((
        Name::new("Agent"),
        super::gameplay::NavigationAgent {
            target_entity: "Hero".to_string(),
            speed: 1.000_f32,
            stop_distance: 0.500_f32,
            rotate_toward_target: false,
        },
    ));
    commands.insert_resource(bevy::light::GlobalAmbientLight {
        color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
        brightness: 300.0_f32,
        affects_lightmapped_meshes: true,
    });
}
