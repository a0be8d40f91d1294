use bevy::prelude::*;

/// Spawne toutes les entités de la scène.
/// À appeler dans un système `Startup` :
/// ```rust,no_run
/// app.add_systems(Startup, setup_scene);
/// ```
pub fn setup_scene(mut commands: Commands, asset_server: Res<AssetServer>, mut meshes: ResMut<Assets<Mesh>>, mut materials: ResMut<Assets<StandardMaterial>>) {
    // --- "Hero Cam" ---
    commands.spawn((
        Name::new("Hero Cam"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 1.221730_f32,
                near: 0.050000_f32,
                far: 500.0_f32,
                ..Default::default()
            }),
            Camera {
                clear_color: ClearColorConfig::Custom(Color::srgba(0.200000_f32, 0.300000_f32, 0.400000_f32, 1.000000_f32)),
                ..Default::default()
            },
            bevy::post_process::bloom::Bloom { intensity: 0.150000_f32, ..Default::default() },
            bevy::core_pipeline::tonemapping::Tonemapping::AgX,
            bevy::camera::Exposure { ev100: 9.700000_f32 },
            bevy::post_process::dof::DepthOfField { focal_distance: 12.5000_f32, aperture_f_stops: 2.8000_f32, ..Default::default() },
            bevy::pbr::DistanceFog {
                color: Color::srgba(0.500000_f32, 0.500000_f32, 0.500000_f32, 1.000000_f32),
                falloff: bevy::pbr::FogFalloff::Linear { start: 5.000000_f32, end: 80.000000_f32 },
                ..Default::default()
            },
            bevy::audio::SpatialListener::default(),
        ),
    ));
    // --- "Overlay Cam" ---
    commands.spawn((
        Name::new("Overlay Cam"),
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
            bevy::core_pipeline::tonemapping::Tonemapping::BlenderFilmic,
            bevy::pbr::DistanceFog {
                color: Color::srgba(0.500000_f32, 0.500000_f32, 0.500000_f32, 1.000000_f32),
                falloff: bevy::pbr::FogFalloff::ExponentialSquared { density: 0.020000_f32 },
                ..Default::default()
            },
        ),
    ));
    // --- "Sky Cam" ---
    commands.spawn((
        Name::new("Sky Cam"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 1.047198_f32,
                near: 0.100000_f32,
                far: 2000.0_f32,
                ..Default::default()
            }),
            bevy::core_pipeline::Skybox {
                image: asset_server.load("sky/day.ktx2"),
                brightness: 1500.0_f32,
                rotation: Quat::IDENTITY,
            },
            bevy::core_pipeline::tonemapping::Tonemapping::TonyMcMapface,
            bevy::pbr::DistanceFog {
                color: Color::srgba(0.700000_f32, 0.700000_f32, 0.800000_f32, 1.000000_f32),
                falloff: bevy::pbr::FogFalloff::Exponential { density: 0.050000_f32 },
                ..Default::default()
            },
        ),
    ));
    // --- "Blank Sky Cam" ---
    commands.spawn((
        Name::new("Blank Sky Cam"),
        (
            Camera3d::default(),
            Projection::Perspective(PerspectiveProjection {
                fov: 1.047198_f32,
                near: 0.100000_f32,
                far: 2000.0_f32,
                ..Default::default()
            }),
            bevy::core_pipeline::tonemapping::Tonemapping::SomewhatBoringDisplayTransform,
        ),
    ));
    // --- "entité #4" ---
    commands.spawn((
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
    // --- "Lamp" ---
    commands.spawn((
        Name::new("Lamp"),
        PointLight {
            color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
            intensity: 10000.0_f32,
            range: 20.000_f32,
            radius: 0.0000_f32,
            shadows_enabled: true,
            ..default()
        },
    ));
    // --- "Bulb" ---
    commands.spawn((
        Name::new("Bulb"),
        PointLight {
            color: Color::srgba(1.000000_f32, 0.800000_f32, 0.600000_f32, 1.000000_f32),
            intensity: 800.0_f32,
            range: 12.000_f32,
            radius: 0.0500_f32,
            shadows_enabled: false,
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
    // --- "Music" ---
    commands.spawn((
        Name::new("Music"),
        (
            AudioPlayer::new(asset_server.load("audio/theme.ogg")),
            PlaybackSettings {
                mode: if true { bevy::audio::PlaybackMode::Loop } else { bevy::audio::PlaybackMode::Once },
                volume: bevy::audio::Volume::Linear(0.800_f32),
                paused: !false,
                ..default()
            },
        ),
    ));
    // --- "Beep" ---
    commands.spawn((
        Name::new("Beep"),
        PlaybackSettings {
            mode: if false { bevy::audio::PlaybackMode::Loop } else { bevy::audio::PlaybackMode::Once },
            volume: bevy::audio::Volume::Linear(1.000_f32),
            paused: !true,
            spatial: true,
            spatial_scale: Some(bevy::audio::SpatialScale::new(1.0 / 50.000_f32)),
            ..default()
        },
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
    // --- "Pit" ---
    commands.spawn((
        Name::new("Pit"),
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::sphere(2.5000_f32),
            super::gameplay::TriggerTag("Pit".to_string()),
        ),
    ));
    // --- "entité #13" ---
    commands.spawn((
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::cylinder(0.5000_f32, 6.0000_f32),
            super::gameplay::TriggerTag("Trigger".to_string()),
        ),
    ));
    // --- "Default Zone" ---
    commands.spawn((
        Name::new("Default Zone"),
        (
            avian3d::prelude::Sensor,
            avian3d::prelude::CollisionEventsEnabled,
            avian3d::prelude::Collider::cuboid(2.0000_f32, 2.0000_f32, 2.0000_f32),
            super::gameplay::TriggerTag("Default Zone".to_string()),
        ),
    ));
    // --- "Patrol" ---
    commands.spawn((
        Name::new("Patrol"),
        super::gameplay::PathFollowerTag("Patrol".to_string()),
    ));
    // --- "entité #16" ---
    commands.spawn((
        super::gameplay::PathFollowerTag("Path".to_string()),
    ));
    // --- "entité #17" ---
    commands.spawn((
        super::gameplay::ParticleEmitterTag("Particle".to_string()),
    ));
    // --- "Ground" ---
    commands.spawn((
        Name::new("Ground"),
        super::gameplay::TerrainTag("Ground".to_string()),
    ));
    // --- "entité #19" ---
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
    // --- "entité #21" ---
    commands.spawn((
        (
            super::gameplay::SplatTag { name: "GaussianSplat" },
            Visibility::default(),
        ),
    ));
    // --- "Sea" ---
    commands.spawn((
        Name::new("Sea"),
    ));
    // --- "Health" ---
    commands.spawn((
        Name::new("Health"),
        Visibility::Hidden,
    ));
    // --- "Tree" ---
    commands.spawn((
        Name::new("Tree"),
        Visibility::Hidden,
        SceneRoot(asset_server.load(GltfAssetLabel::Scene(0).from_asset("models/tree.glb"))),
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
    // --- "Tube" ---
    commands.spawn((
        Name::new("Tube"),
        (
            Mesh3d(meshes.add(Cylinder::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.000000_f32, 1.000000_f32, 0.000000_f32, 1.000000_f32),
                ..default()
            })),
        ),
    ));
    // --- "Ball" ---
    commands.spawn((
        Name::new("Ball"),
        (
            Mesh3d(meshes.add(Sphere::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.000000_f32, 0.000000_f32, 1.000000_f32, 0.500000_f32),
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
                base_color: Color::srgba(0.500000_f32, 0.500000_f32, 0.500000_f32, 1.000000_f32),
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
    ));
    // --- "Glass" ---
    commands.spawn((
        Name::new("Glass"),
        (
            Mesh3d(meshes.add(Cuboid::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.900000_f32, 0.950000_f32, 1.000000_f32, 0.300000_f32),
                metallic: 0.250000_f32,
                perceptual_roughness: 0.100000_f32,
                emissive: LinearRgba::new(1.000000_f32, 0.500000_f32, 2.000000_f32, 1.0),
                reflectance: 0.500000_f32,
                alpha_mode: AlphaMode::Blend,
                // TODO: custom shader — charger et appliquer 'shaders/glass.wgsl'
                uv_transform: bevy::math::Affine2::from_scale_angle_translation(
                    bevy::math::Vec2::new(2.000000_f32, 2.000000_f32), 0.0_f32,
                    bevy::math::Vec2::new(0.000000_f32, 0.500000_f32),
                ),
                base_color_texture: Some(asset_server.load("assets/textures/glass.png")),
                emissive_texture: Some(asset_server.load("textures/glow.png")),
                normal_map_texture: Some(asset_server.load("textures/normal.png")),
                metallic_roughness_texture: Some(asset_server.load("textures/mr.png")),
                occlusion_texture: Some(asset_server.load("textures/ao.png")),
                ..default()
            })),
        ),
    ));
    // --- "Fence" ---
    commands.spawn((
        Name::new("Fence"),
        (
            Mesh3d(meshes.add(Cuboid::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(1.000000_f32, 1.000000_f32, 1.000000_f32, 1.000000_f32),
                metallic: 0.000000_f32,
                perceptual_roughness: 0.800000_f32,
                emissive: LinearRgba::new(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.0),
                reflectance: 0.500000_f32,
                alpha_mode: AlphaMode::Mask(0.5),
                base_color_texture: Some(asset_server.load_with_settings::<bevy::prelude::Image, bevy::image::ImageLoaderSettings>("textures/fence.png", |s| { s.sampler = bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor { address_mode_u: bevy::image::ImageAddressMode::Repeat, address_mode_v: bevy::image::ImageAddressMode::Repeat, ..Default::default() }); })),
                ..default()
            })),
        ),
    ));
    // --- "Brick" ---
    commands.spawn((
        Name::new("Brick"),
        (
            Mesh3d(meshes.add(Cuboid::default())),
            MeshMaterial3d(materials.add(StandardMaterial {
                base_color: Color::srgba(0.600000_f32, 0.300000_f32, 0.200000_f32, 1.000000_f32),
                metallic: 0.000000_f32,
                perceptual_roughness: 0.500000_f32,
                emissive: LinearRgba::new(0.000000_f32, 0.000000_f32, 0.000000_f32, 1.0),
                reflectance: 0.040000_f32,
                alpha_mode: AlphaMode::Opaque,
                ..default()
            })),
        ),
    ));
}
