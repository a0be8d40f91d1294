// ---- Terrain (heightmap) ----

/// Nom du terrain porté par l'entité.
#[derive(Component)]
pub struct TerrainTag(pub String);

/// Maillage d'un terrain : grille de (subdivisions + 1)² sommets, ligne par ligne selon Z ;
/// hauteurs lues dans l'image en niveaux de gris.
#[allow(clippy::too_many_arguments)]
pub fn gen_heightmap_mesh(
    pixels: &[u8],
    img_w: u32,
    img_h: u32,
    size_x: f32,
    size_z: f32,
    height_scale: f32,
    subdivisions: u32,
    texture_scale: f32,
) -> Mesh {
    let n = subdivisions as usize;
    let sample = |gx: usize, gz: usize| -> f32 {
        if pixels.is_empty() || img_w == 0 || img_h == 0 {
            return 0.0;
        }
        let column = (gx as f32 / n as f32 * (img_w - 1) as f32).round() as usize;
        let row = (gz as f32 / n as f32 * (img_h - 1) as f32).round() as usize;
        match pixels.get(row * img_w as usize + column) {
            Some(&value) => value as f32 / 255.0 * height_scale,
            None => 0.0,
        }
    };
    let step_x = size_x / n as f32;
    let step_z = size_z / n as f32;

    let vertex_count = (n + 1) * (n + 1);
    let mut positions: Vec<[f32; 3]> = Vec::with_capacity(vertex_count);
    let mut normals: Vec<[f32; 3]> = Vec::with_capacity(vertex_count);
    let mut uvs: Vec<[f32; 2]> = Vec::with_capacity(vertex_count);
    for gz in 0..=n {
        for gx in 0..=n {
            let fx = gx as f32 / n as f32;
            let fz = gz as f32 / n as f32;
            let y = sample(gx, gz);
            positions.push([(fx - 0.5) * size_x, y, (fz - 0.5) * size_z]);
            uvs.push([fx * texture_scale, fz * texture_scale]);
            // Voisins ; au bord, la hauteur du point lui-même.
            let yl = if gx > 0 { sample(gx - 1, gz) } else { y };
            let yr = if gx < n { sample(gx + 1, gz) } else { y };
            let yd = if gz > 0 { sample(gx, gz - 1) } else { y };
            let yu = if gz < n { sample(gx, gz + 1) } else { y };
            let normal = Vec3::new(-(yr - yl) / (2.0 * step_x), 1.0, -(yu - yd) / (2.0 * step_z)).normalize();
            normals.push(normal.to_array());
        }
    }

    let mut indices: Vec<u32> = Vec::with_capacity(n * n * 6);
    for gz in 0..n {
        for gx in 0..n {
            let i00 = (gz * (n + 1) + gx) as u32;
            let i10 = i00 + 1;
            let i01 = i00 + n as u32 + 1;
            let i11 = i01 + 1;
            indices.extend_from_slice(&[i00, i01, i10, i10, i01, i11]);
        }
    }

    Mesh::new(
        bevy::mesh::PrimitiveTopology::TriangleList,
        bevy::asset::RenderAssetUsages::default(),
    )
    .with_inserted_attribute(Mesh::ATTRIBUTE_POSITION, positions)
    .with_inserted_attribute(Mesh::ATTRIBUTE_NORMAL, normals)
    .with_inserted_attribute(Mesh::ATTRIBUTE_UV_0, uvs)
    .with_inserted_indices(bevy::mesh::Indices::U32(indices))
}

/// Texture du terrain : répétée en U et V, filtrage linéaire.
#[allow(dead_code)]
fn terrain_texture(asset_server: &AssetServer, path: &'static str) -> Handle<Image> {
    asset_server.load_with_settings::<Image, bevy::image::ImageLoaderSettings>(
        path,
        |settings: &mut bevy::image::ImageLoaderSettings| {
            settings.sampler = bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor {
                address_mode_u: bevy::image::ImageAddressMode::Repeat,
                address_mode_v: bevy::image::ImageAddressMode::Repeat,
                mag_filter: bevy::image::ImageFilterMode::Linear,
                min_filter: bevy::image::ImageFilterMode::Linear,
                mipmap_filter: bevy::image::ImageFilterMode::Linear,
                ..default()
            });
        },
    )
}

/// Réglages du maillage d'un terrain.
#[derive(Clone, Copy, Debug)]
pub struct TerrainShape {
    pub size_x: f32,
    pub size_z: f32,
    pub height_scale: f32,
    pub subdivisions: u32,
    pub texture_scale: f32,
}

/// Terrain dont la heightmap est en cours de chargement par l'AssetServer.
#[derive(Component)]
pub struct TerrainPending {
    pub heightmap: Handle<RawAssetBytes>,
    pub shape: TerrainShape,
    pub texture: Option<Handle<Image>>,
}

/// Image grise uniforme (valeur 128) de côté `side` : un terrain plat.
fn flat_heightmap(side: u32) -> Vec<u8> {
    vec![128_u8; (side * side) as usize]
}

/// Maillage, matériau et collider statique du terrain, posés sur son entité.
#[allow(clippy::too_many_arguments)]
fn insert_terrain(
    commands: &mut Commands,
    meshes: &mut Assets<Mesh>,
    materials: &mut Assets<StandardMaterial>,
    entity: Entity,
    pixels: &[u8],
    img_w: u32,
    img_h: u32,
    shape: TerrainShape,
    texture: Option<Handle<Image>>,
) {
    let mesh = gen_heightmap_mesh(
        pixels,
        img_w,
        img_h,
        shape.size_x,
        shape.size_z,
        shape.height_scale,
        shape.subdivisions,
        shape.texture_scale,
    );
    let collider = avian3d::prelude::Collider::trimesh_from_mesh_with_config(
        &mesh,
        avian3d::prelude::TrimeshFlags::FIX_INTERNAL_EDGES,
    )
    .expect("Collider terrain invalide");
    commands.entity(entity).insert((
        Mesh3d(meshes.add(mesh)),
        MeshMaterial3d(materials.add(StandardMaterial {
            base_color_texture: texture,
            ..default()
        })),
        avian3d::prelude::RigidBody::Static,
        avian3d::prelude::Restitution::ZERO,
        collider,
    ));
}

/// Chaque terrain de la scène : tout de suite quand il est plat, sinon dès que sa heightmap
/// (lue dans le dossier assets à l'exécution) est chargée, par `build_pending_terrains`.
#[allow(unused_mut, unused_variables)]
pub fn setup_terrain(
    mut commands: Commands,
    mut meshes: ResMut<Assets<Mesh>>,
    mut materials: ResMut<Assets<StandardMaterial>>,
    query: Query<(Entity, &TerrainTag)>,
    asset_server: Res<AssetServer>,
) {
@@blocks@@}

/// Construit les terrains dont la heightmap vient d'arriver ; une heightmap introuvable donne un
/// terrain plat.
pub fn build_pending_terrains(
    mut commands: Commands,
    mut meshes: ResMut<Assets<Mesh>>,
    mut materials: ResMut<Assets<StandardMaterial>>,
    files: Res<Assets<RawAssetBytes>>,
    asset_server: Res<AssetServer>,
    pending: Query<(Entity, &TerrainPending)>,
) {
    for (entity, terrain) in &pending {
        let (pixels, img_w, img_h) = if let Some(file) = files.get(&terrain.heightmap) {
            let heightmap = image::load_from_memory(&file.0)
                .expect("Terrain PNG invalide")
                .to_luma8();
            let (img_w, img_h) = heightmap.dimensions();
            (heightmap.into_raw(), img_w, img_h)
        } else if asset_server.load_state(&terrain.heightmap).is_failed() {
            warn!("Heightmap introuvable : {:?} — terrain plat", terrain.heightmap.path());
            let side = terrain.shape.subdivisions + 1;
            (flat_heightmap(side), side, side)
        } else {
            continue;
        };
        insert_terrain(
            &mut commands,
            &mut meshes,
            &mut materials,
            entity,
            &pixels,
            img_w,
            img_h,
            terrain.shape,
            terrain.texture.clone(),
        );
        commands.entity(entity).remove::<TerrainPending>();
    }
}
