// 3D scene content, materials with a custom bind group, a material extension, post-process
// effects, UI and text, animation and audio: written as Bevy 0.18 has them.
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_core_pipeline", "bevy_post_process", "bevy_ui", "bevy_ui_render", "bevy_text", "bevy_audio", "bevy_animation", "bevy_gltf", "bevy_scene", "wav", "png", "tonemapping_luts"] }
use bevy::camera::Exposure;
use bevy::core_pipeline::tonemapping::Tonemapping;
use bevy::pbr::{ExtendedMaterial, MaterialExtension};
use bevy::post_process::{bloom::Bloom, dof::DepthOfField};
use bevy::prelude::*;
use bevy::render::render_resource::{AsBindGroup, ShaderType};
use bevy::shader::ShaderRef;

#[derive(Clone, Copy, Default, ShaderType)]
pub struct Wave {
    pub amplitude: f32,
    pub direction: Vec2,
}

#[derive(Asset, TypePath, AsBindGroup, Debug, Clone, Default)]
pub struct GlowMaterial {
    #[uniform(0)]
    pub color: LinearRgba,
    #[texture(1)]
    #[sampler(2)]
    pub texture: Option<Handle<Image>>,
}

impl Material for GlowMaterial {
    fn fragment_shader() -> ShaderRef {
        "shaders/glow.wgsl".into()
    }

    fn alpha_mode(&self) -> AlphaMode {
        AlphaMode::Blend
    }
}

#[derive(Asset, TypePath, AsBindGroup, Debug, Clone, Default)]
pub struct Ripple {}

impl MaterialExtension for Ripple {
    fn fragment_shader() -> ShaderRef {
        "shaders/ripple.wgsl".into()
    }
}

pub fn plugin(app: &mut App) {
    app.add_plugins(MaterialPlugin::<GlowMaterial>::default())
        .add_plugins(MaterialPlugin::<ExtendedMaterial<StandardMaterial, Ripple>>::default())
        .add_systems(Startup, (scene, ui))
        .add_systems(Update, animate);
}

fn scene(
    mut commands: Commands,
    mut meshes: ResMut<Assets<Mesh>>,
    mut materials: ResMut<Assets<StandardMaterial>>,
    mut glow: ResMut<Assets<GlowMaterial>>,
    mut graphs: ResMut<Assets<AnimationGraph>>,
    assets: Res<AssetServer>,
) {
    commands.spawn((
        Camera3d::default(),
        Transform::from_xyz(0.0, 2.0, 6.0).looking_at(Vec3::ZERO, Vec3::Y),
        Tonemapping::AgX,
        Bloom { intensity: 0.2, ..default() },
        DepthOfField { focal_distance: 4.0, ..default() },
        Exposure { ev100: 9.7 },
        DistanceFog {
            color: Color::srgb(0.5, 0.6, 0.7),
            falloff: FogFalloff::Linear { start: 5.0, end: 50.0 },
            ..default()
        },
        SpatialListener::new(0.3),
    ));
    // A second camera drawing over the first, into the primary window.
    commands.spawn((
        Camera3d::default(),
        Camera {
            order: 1,
            output_mode: bevy::camera::CameraOutputMode::Write { blend_state: None, clear_color: ClearColorConfig::None },
            ..default()
        },
        bevy::camera::RenderTarget::Window(bevy::window::WindowRef::Primary),
    ));
    commands.spawn((
        Mesh3d(meshes.add(Cuboid::new(1.0, 1.0, 1.0))),
        MeshMaterial3d(materials.add(StandardMaterial {
            base_color: Color::srgb(0.8, 0.2, 0.2),
            perceptual_roughness: 0.4,
            ..default()
        })),
        Transform::default(),
    ));
    commands.spawn((
        Mesh3d(meshes.add(Sphere::new(0.5).mesh().uv(16, 8))),
        MeshMaterial3d(glow.add(GlowMaterial { color: LinearRgba::RED, texture: None })),
    ));
    commands.spawn((DirectionalLight { illuminance: 10_000.0, shadows_enabled: true, ..default() }, Transform::default()));
    commands.spawn(SceneRoot(assets.load(GltfAssetLabel::Scene(0).from_asset("models/hero.glb"))));

    let mut graph = AnimationGraph::new();
    let clip = assets.load(GltfAssetLabel::Animation(0).from_asset("models/hero.glb"));
    let walk = graph.add_clip(clip, 1.0, graph.root);
    commands.spawn((AnimationPlayer::default(), AnimationGraphHandle(graphs.add(graph)), Name::new(format!("{walk:?}"))));

    commands.spawn((
        AudioPlayer::new(assets.load("sounds/wind.wav")),
        PlaybackSettings::LOOP.with_volume(bevy::audio::Volume::Linear(0.5)),
    ));
}

fn ui(mut commands: Commands, assets: Res<AssetServer>) {
    commands
        .spawn((
            Node {
                position_type: PositionType::Absolute,
                left: Val::Px(10.0),
                width: Val::Percent(30.0),
                border: UiRect::all(Val::Px(2.0)),
                border_radius: BorderRadius::all(Val::Px(6.0)),
                justify_content: JustifyContent::Center,
                align_items: AlignItems::Center,
                ..default()
            },
            BackgroundColor(Color::BLACK.with_alpha(0.5)),
            BorderColor::all(Color::WHITE),
        ))
        .with_children(|parent| {
            parent.spawn((
                Text::new("HP"),
                TextFont { font: assets.load("fonts/ui.ttf"), font_size: 18.0, ..default() },
                TextColor(Color::WHITE),
            ));
            parent.spawn(ImageNode::new(assets.load("icons/heart.png")));
        });
}

fn animate(mut players: Query<&mut AnimationPlayer>, time: Res<Time>) {
    for mut player in &mut players {
        if player.all_finished() {
            player.play(AnimationNodeIndex::new(1)).repeat().set_speed(time.delta_secs() + 1.0);
        }
    }
}
