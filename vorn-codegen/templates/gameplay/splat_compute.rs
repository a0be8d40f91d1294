//! Rendu des splats gaussiens par compute shader, au choix avec les billboards (F9 bascule).
//! Fichier fixe, réécrit à chaque export : ne pas le modifier.
//! Le CPU projette et trie les points visibles ; un compute shader les compose pixel par pixel
//! dans une image affichée par-dessus la scène.

use bevy::prelude::*;
use bevy::render::extract_resource::{ExtractResource, ExtractResourcePlugin};
use bevy::render::render_asset::RenderAssets;
use bevy::render::render_graph::{self, RenderGraph, RenderLabel};
use bevy::render::render_resource::binding_types::{storage_buffer_read_only_sized, texture_storage_2d, uniform_buffer_sized};
use bevy::render::render_resource::*;
use bevy::render::renderer::{RenderContext, RenderDevice};
use bevy::render::texture::GpuImage;
use bevy::render::{Render, RenderApp, RenderStartup, RenderSystems};

use super::gameplay::{compute_splat_conic, splat_view_camera, SplatRawData, SplatTag};

const SPLAT_COMPUTE_SRC: &str = r#"@@compute_shader@@"#;

/// Au-delà, les points les plus lointains ne sont pas envoyés au GPU.
const MAX_COMPUTE_SPLATS: usize = 65_536;

/// Méthode de rendu des splats ; F9 bascule.
#[derive(Resource, Default, Clone, Copy, PartialEq, Eq, Debug)]
pub enum SplatRenderMethod {
    #[default]
    Billboards,
    Compute,
}

/// Splat projeté à l'écran (pixels physiques), tel que le lit le compute shader.
#[repr(C)]
#[derive(Clone, Copy, Default, Debug, bytemuck::Pod, bytemuck::Zeroable)]
pub struct GpuSplat {
    pub center: [f32; 2],
    pub radius: f32,
    pub depth: f32,
    pub conic: [f32; 4],
    pub color: [f32; 4],
}

#[repr(C)]
#[derive(Clone, Copy, Default, Debug, bytemuck::Pod, bytemuck::Zeroable)]
struct SplatComputeParams {
    size: [u32; 2],
    count: u32,
    padding: u32,
}

/// Ce que le monde de rendu reçoit à chaque frame.
#[derive(Resource, Clone, Default, ExtractResource)]
pub struct SplatComputeFrame {
    pub enabled: bool,
    pub size: UVec2,
    pub image: Option<Handle<Image>>,
    pub points: Vec<GpuSplat>,
}

/// Image de sortie du compute shader, à la taille physique de la fenêtre.
#[derive(Resource, Default)]
pub struct SplatComputeOutput {
    pub image: Option<Handle<Image>>,
    pub size: UVec2,
}

/// Nœud d'UI plein écran qui affiche l'image de sortie.
#[derive(Component)]
pub struct SplatComputeOverlay;

/// Billboards masqués par le mode compute (et eux seuls, pour les rendre ensuite).
#[derive(Component)]
pub struct HiddenForCompute;

pub struct SplatComputePlugin;

impl Plugin for SplatComputePlugin {
    fn build(&self, app: &mut App) {
        app.init_resource::<SplatRenderMethod>()
            .init_resource::<SplatComputeOutput>()
            .init_resource::<SplatComputeFrame>()
            .add_plugins(ExtractResourcePlugin::<SplatComputeFrame>::default());
        if app.get_sub_app(RenderApp).is_none() {
            return;
        }
        // Les shaders sont des assets du monde principal ; le cache de pipelines du monde de rendu
        // reçoit celui-ci quand il est ajouté.
        let shader = app
            .world_mut()
            .resource_mut::<Assets<Shader>>()
            .add(Shader::from_wgsl(SPLAT_COMPUTE_SRC, "splat_compute.wgsl"));
        let render_app = app.sub_app_mut(RenderApp);
        render_app
            .insert_resource(SplatComputeShader(shader))
            .add_systems(RenderStartup, init_splat_compute_pipeline)
            .add_systems(Render, prepare_splat_compute.in_set(RenderSystems::PrepareBindGroups));
        let mut graph = render_app.world_mut().resource_mut::<RenderGraph>();
        graph.add_node(SplatComputeLabel, SplatComputeNode);
        graph.add_node_edge(SplatComputeLabel, bevy::render::graph::CameraDriverLabel);
    }
}

/// Prépassage de profondeur sur les caméras 3D : la géométrie opaque y écrit sa profondeur, les
/// splats (dont le shader de prépassage rejette tout) n'y écrivent rien.
pub fn add_depth_prepass(
    mut commands: Commands,
    cameras: Query<Entity, (With<Camera3d>, Without<bevy::core_pipeline::prepass::DepthPrepass>)>,
) {
    for camera in &cameras {
        commands.entity(camera).insert(bevy::core_pipeline::prepass::DepthPrepass);
    }
}

/// Crée (ou redimensionne) l'image de sortie et son nœud d'affichage ; montre ce nœud seulement
/// en mode compute.
pub fn setup_compute_output(
    mut commands: Commands,
    windows: Query<&Window, With<bevy::window::PrimaryWindow>>,
    method: Res<SplatRenderMethod>,
    mut output: ResMut<SplatComputeOutput>,
    mut images: ResMut<Assets<Image>>,
    mut overlays: Query<(&mut ImageNode, &mut Visibility), With<SplatComputeOverlay>>,
) {
    let Ok(window) = windows.single() else {
        return;
    };
    let size = UVec2::new(window.physical_width().max(1), window.physical_height().max(1));
    if output.image.is_none() || output.size != size {
        let mut image = Image::new_fill(
            Extent3d {
                width: size.x,
                height: size.y,
                depth_or_array_layers: 1,
            },
            TextureDimension::D2,
            &[0, 0, 0, 0],
            TextureFormat::Rgba8Unorm,
            bevy::asset::RenderAssetUsages::RENDER_WORLD,
        );
        image.texture_descriptor.usage =
            TextureUsages::COPY_DST | TextureUsages::STORAGE_BINDING | TextureUsages::TEXTURE_BINDING;
        let handle = images.add(image);
        if let Some(old) = output.image.replace(handle.clone()) {
            images.remove(&old);
        }
        output.size = size;
        if overlays.is_empty() {
            commands.spawn((
                Node {
                    position_type: PositionType::Absolute,
                    left: Val::Px(0.0),
                    top: Val::Px(0.0),
                    width: Val::Percent(100.0),
                    height: Val::Percent(100.0),
                    ..default()
                },
                ImageNode::new(handle),
                Visibility::Hidden,
                SplatComputeOverlay,
            ));
        } else {
            for (mut node_image, _) in &mut overlays {
                node_image.image = handle.clone();
            }
        }
    }
    let shown = *method == SplatRenderMethod::Compute;
    for (_, mut visibility) in &mut overlays {
        let wanted = if shown { Visibility::Inherited } else { Visibility::Hidden };
        if *visibility != wanted {
            *visibility = wanted;
        }
    }
}

/// Mode compute : projette les points visibles à l'écran, les trie de l'avant vers l'arrière et
/// prépare la frame du compute shader.
pub fn project_and_sort_splats(
    method: Res<SplatRenderMethod>,
    output: Res<SplatComputeOutput>,
    cameras: Query<(&Camera, &GlobalTransform), With<Camera3d>>,
    splats: Query<(&SplatRawData, &GlobalTransform, &Visibility, Has<HiddenForCompute>), With<SplatTag>>,
    mut frame: ResMut<SplatComputeFrame>,
) {
    frame.enabled = *method == SplatRenderMethod::Compute && output.image.is_some();
    frame.size = output.size;
    frame.image = output.image.clone();
    frame.points.clear();
    if !frame.enabled {
        return;
    }
    let Some((camera, camera_transform)) = splat_view_camera(cameras.iter()) else {
        return;
    };
    let clip_from_view = camera.clip_from_view();
    let view_from_world = Mat4::from(camera_transform.affine().inverse());
    let clip_from_world = clip_from_view * view_from_world;
    let width = output.size.x as f32;
    let height = output.size.y as f32;
    // Pixels par unité à une profondeur de 1 (projection perspective).
    let focal = clip_from_view.y_axis.y * height * 0.5;
    let right = camera_transform.right().as_vec3();
    let up = camera_transform.up().as_vec3();

    for (data, transform, visibility, hidden_for_compute) in &splats {
        // Les billboards masqués par la bascule F9 sont justement ceux à composer ici.
        if *visibility == Visibility::Hidden && !hidden_for_compute {
            continue;
        }
        let oriented = data.rotations.len() == data.positions.len() && data.scales_3d.len() == data.positions.len();
        for (i, position) in data.positions.iter().enumerate() {
            let world = transform.transform_point(Vec3::from_array(*position));
            let depth = -(view_from_world.transform_point3(world)).z;
            if depth <= 0.01 {
                continue;
            }
            let clip = clip_from_world * world.extend(1.0);
            if clip.w <= 0.0 {
                continue;
            }
            let ndc = clip.truncate() / clip.w;
            let center = Vec2::new((ndc.x * 0.5 + 0.5) * width, (0.5 - ndc.y * 0.5) * height);
            let point_size = data.sizes.get(i).copied().unwrap_or(1.0);
            let (conic, size) = if oriented {
                compute_splat_conic(data.rotations[i], data.scales_3d[i], right, up, point_size)
            } else {
                ([9.0, 0.0, 9.0], point_size)
            };
            // Conique en unités du quad -> en pixels.
            let pixels_per_quad = (size * focal / depth).max(0.5);
            let radius = pixels_per_quad;
            if center.x + radius < 0.0 || center.y + radius < 0.0 || center.x - radius > width || center.y - radius > height {
                continue;
            }
            let scale = 1.0 / (pixels_per_quad * pixels_per_quad);
            frame.points.push(GpuSplat {
                center: center.to_array(),
                radius,
                depth,
                conic: [conic[0] * scale, conic[1] * scale, conic[2] * scale, 0.0],
                color: data.colors.get(i).copied().unwrap_or([1.0, 1.0, 1.0, 1.0]),
            });
        }
    }
    frame.points.sort_by(|a, b| a.depth.total_cmp(&b.depth));
    frame.points.truncate(MAX_COMPUTE_SPLATS);
}

/// F9 : bascule entre billboards et compute shader.
pub fn toggle_splat_method(
    mut commands: Commands,
    keys: Res<ButtonInput<KeyCode>>,
    mut method: ResMut<SplatRenderMethod>,
    mut billboards: Query<(Entity, &mut Visibility, Has<HiddenForCompute>), With<SplatTag>>,
) {
    if !keys.just_pressed(KeyCode::F9) {
        return;
    }
    *method = match *method {
        SplatRenderMethod::Billboards => SplatRenderMethod::Compute,
        SplatRenderMethod::Compute => SplatRenderMethod::Billboards,
    };
    info!("Rendu des splats : {:?}", *method);
    for (entity, mut visibility, hidden_by_us) in &mut billboards {
        match *method {
            SplatRenderMethod::Compute if *visibility != Visibility::Hidden => {
                *visibility = Visibility::Hidden;
                commands.entity(entity).insert(HiddenForCompute);
            }
            SplatRenderMethod::Billboards if hidden_by_us => {
                *visibility = Visibility::Inherited;
                commands.entity(entity).remove::<HiddenForCompute>();
            }
            _ => {}
        }
    }
}

#[derive(Debug, Hash, PartialEq, Eq, Clone, RenderLabel)]
struct SplatComputeLabel;

/// Shader du compute, enregistré par le plugin dans le monde principal.
#[derive(Resource)]
struct SplatComputeShader(Handle<Shader>);

#[derive(Resource)]
struct SplatComputePipeline {
    layout: BindGroupLayoutDescriptor,
    pipeline: CachedComputePipelineId,
}

/// Au démarrage du rendu : la disposition des liaisons et le pipeline, mis en file dans le cache.
fn init_splat_compute_pipeline(
    mut commands: Commands,
    shader: Res<SplatComputeShader>,
    pipeline_cache: Res<PipelineCache>,
) {
    let layout = BindGroupLayoutDescriptor::new(
        "splat_compute_layout",
        &BindGroupLayoutEntries::sequential(
            ShaderStages::COMPUTE,
            (
                texture_storage_2d(TextureFormat::Rgba8Unorm, StorageTextureAccess::WriteOnly),
                storage_buffer_read_only_sized(false, None),
                uniform_buffer_sized(false, None),
            ),
        ),
    );
    let pipeline = pipeline_cache.queue_compute_pipeline(ComputePipelineDescriptor {
        label: Some("splat_compute_pipeline".into()),
        layout: vec![layout.clone()],
        shader: shader.0.clone(),
        entry_point: Some("rasterize".into()),
        ..default()
    });
    commands.insert_resource(SplatComputePipeline { layout, pipeline });
}

/// Groupe de liaison de la frame, absent quand le mode compute est éteint.
#[derive(Resource, Default)]
struct SplatComputeBindGroup {
    bind_group: Option<BindGroup>,
    size: UVec2,
}

fn prepare_splat_compute(
    mut commands: Commands,
    pipeline: Res<SplatComputePipeline>,
    pipeline_cache: Res<PipelineCache>,
    frame: Res<SplatComputeFrame>,
    gpu_images: Res<RenderAssets<GpuImage>>,
    render_device: Res<RenderDevice>,
) {
    let image = match (&frame.image, frame.enabled) {
        (Some(handle), true) => gpu_images.get(handle),
        _ => None,
    };
    let Some(image) = image else {
        commands.insert_resource(SplatComputeBindGroup::default());
        return;
    };
    // Un tampon de stockage ne peut pas être vide.
    let zero = [GpuSplat::default()];
    let points: &[GpuSplat] = if frame.points.is_empty() { &zero } else { &frame.points };
    let points_buffer = render_device.create_buffer_with_data(&BufferInitDescriptor {
        label: Some("splat_compute_points"),
        contents: bytemuck::cast_slice(points),
        usage: BufferUsages::STORAGE,
    });
    let params = SplatComputeParams {
        size: frame.size.to_array(),
        count: frame.points.len() as u32,
        padding: 0,
    };
    let params_buffer = render_device.create_buffer_with_data(&BufferInitDescriptor {
        label: Some("splat_compute_params"),
        contents: bytemuck::bytes_of(&params),
        usage: BufferUsages::UNIFORM,
    });
    let bind_group = render_device.create_bind_group(
        "splat_compute_bind_group",
        &pipeline_cache.get_bind_group_layout(&pipeline.layout),
        &BindGroupEntries::sequential((
            &image.texture_view,
            points_buffer.as_entire_binding(),
            params_buffer.as_entire_binding(),
        )),
    );
    commands.insert_resource(SplatComputeBindGroup {
        bind_group: Some(bind_group),
        size: frame.size,
    });
}

struct SplatComputeNode;

impl render_graph::Node for SplatComputeNode {
    fn run(
        &self,
        _graph: &mut render_graph::RenderGraphContext,
        render_context: &mut RenderContext,
        world: &World,
    ) -> Result<(), render_graph::NodeRunError> {
        let Some(frame) = world.get_resource::<SplatComputeBindGroup>() else {
            return Ok(());
        };
        let Some(bind_group) = &frame.bind_group else {
            return Ok(());
        };
        let Some(pipeline) = world.get_resource::<SplatComputePipeline>() else {
            return Ok(());
        };
        let Some(compute) = world.resource::<PipelineCache>().get_compute_pipeline(pipeline.pipeline) else {
            return Ok(());
        };
        let mut pass = render_context
            .command_encoder()
            .begin_compute_pass(&ComputePassDescriptor {
                label: Some("splat_compute"),
                ..default()
            });
        pass.set_bind_group(0, bind_group, &[]);
        pass.set_pipeline(compute);
        pass.dispatch_workgroups(frame.size.x.div_ceil(8), frame.size.y.div_ceil(8), 1);
        Ok(())
    }
}
