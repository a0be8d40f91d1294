// ---- Splats gaussiens : billboards face caméra triés par profondeur, une conique par splat,
// rendus par `SplatMaterial` (alpha mélangé, shaders WGSL ci-dessous) ----

const SPLAT_SHADER_SRC: &str = r#"@@splat_shader@@"#;

const SPLAT_PREPASS_SRC: &str = r#"@@splat_prepass@@"#;

/// Shaders enregistrés une fois par `SplatPlugin`.
static SPLAT_SHADER_HANDLE: std::sync::OnceLock<Handle<Shader>> = std::sync::OnceLock::new();
static SPLAT_PREPASS_HANDLE: std::sync::OnceLock<Handle<Shader>> = std::sync::OnceLock::new();

/// Conique 2D (a, b, c) de chaque sommet.
pub const ATTRIBUTE_CONIC: bevy::mesh::MeshVertexAttribute = bevy::mesh::MeshVertexAttribute::new(
    "Splat_Conic",
    1_888_459_117_u64,
    bevy::render::render_resource::VertexFormat::Float32x3,
);

fn registered_shader(handle: &std::sync::OnceLock<Handle<Shader>>) -> bevy::shader::ShaderRef {
    match handle.get() {
        Some(handle) => bevy::shader::ShaderRef::Handle(handle.clone()),
        None => bevy::shader::ShaderRef::Default,
    }
}

#[derive(Asset, TypePath, bevy::render::render_resource::AsBindGroup, Debug, Clone, Default)]
pub struct SplatMaterial {}

impl Material for SplatMaterial {
    fn vertex_shader() -> bevy::shader::ShaderRef {
        registered_shader(&SPLAT_SHADER_HANDLE)
    }

    fn fragment_shader() -> bevy::shader::ShaderRef {
        registered_shader(&SPLAT_SHADER_HANDLE)
    }

    fn prepass_vertex_shader() -> bevy::shader::ShaderRef {
        registered_shader(&SPLAT_PREPASS_HANDLE)
    }

    fn prepass_fragment_shader() -> bevy::shader::ShaderRef {
        registered_shader(&SPLAT_PREPASS_HANDLE)
    }

    fn alpha_mode(&self) -> AlphaMode {
        AlphaMode::Blend
    }

    fn specialize(
        _pipeline: &bevy::pbr::MaterialPipeline,
        descriptor: &mut bevy::render::render_resource::RenderPipelineDescriptor,
        layout: &bevy::mesh::MeshVertexBufferLayoutRef,
        _key: bevy::pbr::MaterialPipelineKey<Self>,
    ) -> Result<(), bevy::render::render_resource::SpecializedMeshPipelineError> {
        let vertex_layout = layout.0.get_layout(&[
            Mesh::ATTRIBUTE_POSITION.at_shader_location(0),
            Mesh::ATTRIBUTE_UV_0.at_shader_location(1),
            Mesh::ATTRIBUTE_COLOR.at_shader_location(2),
            ATTRIBUTE_CONIC.at_shader_location(3),
        ])?;
        descriptor.vertex.buffers = vec![vertex_layout];
        // Les quads sont vus des deux côtés.
        descriptor.primitive.cull_mode = None;
        Ok(())
    }
}

/// Enregistre les deux shaders des splats et leur matériau.
pub struct SplatPlugin;

impl Plugin for SplatPlugin {
    fn build(&self, app: &mut App) {
        let mut shaders = app.world_mut().resource_mut::<Assets<Shader>>();
        let main = shaders.add(Shader::from_wgsl(SPLAT_SHADER_SRC, "splat.wgsl"));
        let prepass = shaders.add(Shader::from_wgsl(SPLAT_PREPASS_SRC, "splat_prepass.wgsl"));
        let _ = SPLAT_SHADER_HANDLE.set(main);
        let _ = SPLAT_PREPASS_HANDLE.set(prepass);
        app.add_plugins(MaterialPlugin::<SplatMaterial>::default());
    }
}

/// Nom du nuage de splats porté par l'entité.
#[derive(Component)]
pub struct SplatTag {
    pub name: &'static str,
}

/// Points d'un nuage : position, couleur RGBA, taille, rotation XYZW et échelles 3D.
#[derive(Component, Default, Clone, Debug)]
pub struct SplatRawData {
    pub positions: Vec<[f32; 3]>,
    pub colors: Vec<[f32; 4]>,
    pub sizes: Vec<f32>,
    pub rotations: Vec<[f32; 4]>,
    pub scales_3d: Vec<[f32; 3]>,
    pub sh_coeffs: Vec<f32>,
}

/// Quaternion (W, X, Y, Z) normalisé, rangé en X, Y, Z, W.
fn splat_normalized_xyzw(w: f32, x: f32, y: f32, z: f32) -> [f32; 4] {
    let length = (w * w + x * x + y * y + z * z).sqrt().max(1e-6);
    [x / length, y / length, z / length, w / length]
}

/// Taille d'un splat : racine de la moyenne des carrés des échelles, fois 2.
fn splat_size(scales: [f32; 3]) -> f32 {
    ((scales[0] * scales[0] + scales[1] * scales[1] + scales[2] * scales[2]) / 3.0).sqrt() * 2.0
}

/// Format `.splat` : 32 octets par point (position, échelles, couleur RGBA, rotation WXYZ).
pub fn parse_splat_bytes(bytes: &[u8]) -> SplatRawData {
    let mut data = SplatRawData::default();
    if bytes.len() < 32 {
        return data;
    }
    for point in bytes.chunks_exact(32) {
        let float = |i: usize| f32::from_le_bytes([point[i * 4], point[i * 4 + 1], point[i * 4 + 2], point[i * 4 + 3]]);
        let scales = [float(3), float(4), float(5)];
        let signed = |i: usize| (point[i] as i8) as f32 / 128.0;
        data.positions.push([float(0), float(1), float(2)]);
        data.scales_3d.push(scales);
        data.sizes.push(splat_size(scales));
        data.colors.push([
            point[24] as f32 / 255.0,
            point[25] as f32 / 255.0,
            point[26] as f32 / 255.0,
            point[27] as f32 / 255.0,
        ]);
        data.rotations.push(splat_normalized_xyzw(signed(28), signed(29), signed(30), signed(31)));
    }
    data
}

/// Propriété de sommet d'un `.ply` : nom, type et taille en octets.
struct PlyProperty {
    name: String,
    kind: String,
    size: usize,
}

fn ply_type_size(kind: &str) -> Option<usize> {
    match kind {
        "char" | "uchar" | "int8" | "uint8" => Some(1),
        "short" | "ushort" | "int16" | "uint16" => Some(2),
        "int" | "uint" | "int32" | "uint32" | "float" | "float32" => Some(4),
        "double" | "float64" => Some(8),
        _ => None,
    }
}

fn ply_is_float(kind: &str) -> bool {
    matches!(kind, "float" | "float32" | "double" | "float64")
}

/// Valeur binaire (petit-boutiste) d'une propriété, en f32.
fn ply_read_binary(bytes: &[u8], kind: &str) -> f32 {
    match kind {
        "char" | "int8" => bytes[0] as i8 as f32,
        "uchar" | "uint8" => bytes[0] as f32,
        "short" | "int16" => i16::from_le_bytes([bytes[0], bytes[1]]) as f32,
        "ushort" | "uint16" => u16::from_le_bytes([bytes[0], bytes[1]]) as f32,
        "int" | "int32" => i32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]) as f32,
        "uint" | "uint32" => u32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]) as f32,
        "float" | "float32" => f32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]),
        _ => f64::from_le_bytes([
            bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7],
        ]) as f32,
    }
}

/// Format `.ply` (binaire petit-boutiste ou ASCII) : splats gaussiens 3D (`f_dc_0`…) ou nuage de
/// points coloré. `None` à la moindre erreur ou sans aucun point.
pub fn parse_ply_gs(bytes: &[u8]) -> Option<SplatRawData> {
    const MARKER: &[u8] = b"end_header";
    let marker_at = bytes.windows(MARKER.len()).position(|window| window == MARKER)?;
    let after_marker = marker_at + MARKER.len();
    let body_start = if bytes[after_marker..].starts_with(b"\n") {
        after_marker + 1
    } else if bytes[after_marker..].starts_with(b"\r\n") {
        after_marker + 2
    } else {
        return None;
    };
    let header = std::str::from_utf8(&bytes[..marker_at]).ok()?;

    let binary = header.contains("format binary_little_endian");
    if !binary && !header.contains("format ascii") {
        return None;
    }
    let mut count = 0_usize;
    let mut properties: Vec<PlyProperty> = Vec::new();
    let mut in_vertex = false;
    for line in header.lines() {
        let words: Vec<&str> = line.split_whitespace().collect();
        match words.as_slice() {
            ["element", "vertex", n, ..] => {
                count = n.parse().ok()?;
                in_vertex = true;
            }
            ["element", ..] => in_vertex = false,
            ["property", kind, name] if in_vertex => {
                let size = ply_type_size(kind)?;
                properties.push(PlyProperty { name: name.to_string(), kind: kind.to_string(), size });
            }
            ["property", ..] if in_vertex => return None,
            _ => {}
        }
    }
    if count == 0 {
        return None;
    }
    let index = |name: &str| properties.iter().position(|property| property.name == name);
    let (ix, iy, iz) = (index("x")?, index("y")?, index("z")?);
    let gaussian = index("f_dc_0").is_some();

    // Valeurs de chaque sommet, en f32.
    let mut rows: Vec<Vec<f32>> = Vec::with_capacity(count.min(1 << 20));
    let body = &bytes[body_start..];
    if binary {
        let stride: usize = properties.iter().map(|property| property.size).sum();
        if body.len() < stride.checked_mul(count)? {
            return None;
        }
        for vertex in body.chunks_exact(stride).take(count) {
            let mut offset = 0;
            let mut row = Vec::with_capacity(properties.len());
            for property in &properties {
                row.push(ply_read_binary(&vertex[offset..offset + property.size], &property.kind));
                offset += property.size;
            }
            rows.push(row);
        }
    } else {
        let text = std::str::from_utf8(body).ok()?;
        for line in text.lines() {
            if rows.len() == count {
                break;
            }
            let Ok(values) = line.split_whitespace().map(str::parse::<f32>).collect::<Result<Vec<f32>, _>>() else {
                continue;
            };
            if values.len() < properties.len() {
                continue;
            }
            rows.push(values);
        }
    }
    if rows.is_empty() {
        return None;
    }

    let mut data = SplatRawData::default();
    let value = |row: &Vec<f32>, name: &str| index(name).map(|i| row[i]);
    // Couleur d'un nuage de points : octet / 255 ou flottant en binaire, > 1 divisé par 255 en ASCII.
    let channel = |row: &Vec<f32>, names: &[&str]| -> f32 {
        let Some(i) = names.iter().find_map(|name| index(name)) else {
            return 1.0;
        };
        if binary {
            let property = &properties[i];
            if property.size == 1 {
                row[i] / 255.0
            } else if ply_is_float(&property.kind) {
                row[i]
            } else {
                0.0
            }
        } else if row[i] > 1.0 {
            row[i] / 255.0
        } else {
            row[i]
        }
    };
    const SH_C0: f32 = 0.28209479177387814;
    for row in &rows {
        data.positions.push([row[ix], row[iy], row[iz]]);
        if gaussian {
            let dc = |k: usize| value(row, &format!("f_dc_{k}")).unwrap_or(0.0);
            let alpha = value(row, "opacity").map_or(1.0, |opacity| 1.0 / (1.0 + (-opacity).exp()));
            data.colors.push([
                (0.5 + SH_C0 * dc(0)).clamp(0.0, 1.0),
                (0.5 + SH_C0 * dc(1)).clamp(0.0, 1.0),
                (0.5 + SH_C0 * dc(2)).clamp(0.0, 1.0),
                alpha,
            ]);
            let scale = |k: usize| value(row, &format!("scale_{k}")).map_or(1.0, f32::exp);
            let scales = [scale(0), scale(1), scale(2)];
            data.scales_3d.push(scales);
            data.sizes.push(splat_size(scales));
            if let (Some(w), Some(x), Some(y), Some(z)) =
                (value(row, "rot_0"), value(row, "rot_1"), value(row, "rot_2"), value(row, "rot_3"))
            {
                data.rotations.push(splat_normalized_xyzw(w, x, y, z));
            }
        } else {
            data.colors.push([
                channel(row, &["red", "r", "diffuse_red"]),
                channel(row, &["green", "g", "diffuse_green"]),
                channel(row, &["blue", "b", "diffuse_blue"]),
                channel(row, &["alpha", "a"]),
            ]);
            data.sizes.push(1.0);
        }
    }
    if data.rotations.len() != data.positions.len() {
        data.rotations.clear();
    }
    if data.scales_3d.len() != data.positions.len() {
        data.scales_3d.clear();
    }
    Some(data)
}

/// Conique 2D (inverse de la covariance projetée sur la droite et le haut de la caméra) et taille
/// du quad d'un splat orienté ; repli sur un disque quand la covariance est dégénérée.
pub fn compute_splat_conic(rotation: [f32; 4], scales: [f32; 3], right: Vec3, up: Vec3, fallback: f32) -> ([f32; 3], f32) {
    let matrix = Mat3::from_quat(Quat::from_xyzw(rotation[0], rotation[1], rotation[2], rotation[3]));
    let axes = [matrix.x_axis * scales[0], matrix.y_axis * scales[1], matrix.z_axis * scales[2]];
    let (mut a, mut b, mut c) = (0.0_f32, 0.0_f32, 0.0_f32);
    for axis in axes {
        let x = axis.dot(right);
        let y = axis.dot(up);
        a += x * x;
        b += x * y;
        c += y * y;
    }
    let lambda = ((a + c + ((a - c) * (a - c) + 4.0 * b * b).sqrt()) / 2.0).max(1e-8);
    let q = (3.0 * lambda.sqrt()).max(fallback * 0.001);
    let a = a + 1e-5;
    let c = c + 1e-5;
    let det = a * c - b * b;
    if det.abs() < 1e-12 {
        return ([9.0, 0.0, 9.0], q);
    }
    ([c / det * q * q, -b / det * q * q, a / det * q * q], q)
}

/// Nuage de remplacement : les 8 coins d'un cube de côté 1 centré sur l'origine.
#[allow(dead_code)]
fn splat_placeholder() -> SplatRawData {
    let mut data = SplatRawData::default();
    for x in [-0.5_f32, 0.5] {
        for y in [-0.5_f32, 0.5] {
            for z in [-0.5_f32, 0.5] {
                data.positions.push([x, y, z]);
                data.colors.push([0.6, 0.2, 1.0, 1.0]);
                data.sizes.push(0.1);
            }
        }
    }
    data
}

/// Maillage vide avec les quatre attributs des splats ; rempli par `update_splat_billboards`.
fn splat_mesh(positions: Vec<[f32; 3]>, uvs: Vec<[f32; 2]>, colors: Vec<[f32; 4]>, conics: Vec<[f32; 3]>, indices: Vec<u32>) -> Mesh {
    Mesh::new(
        bevy::mesh::PrimitiveTopology::TriangleList,
        bevy::asset::RenderAssetUsages::default(),
    )
    .with_inserted_attribute(Mesh::ATTRIBUTE_POSITION, positions)
    .with_inserted_attribute(Mesh::ATTRIBUTE_UV_0, uvs)
    .with_inserted_attribute(Mesh::ATTRIBUTE_COLOR, colors)
    .with_inserted_attribute(ATTRIBUTE_CONIC, conics)
    .with_inserted_indices(bevy::mesh::Indices::U32(indices))
}

/// Format d'un fichier de splats.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum SplatFileFormat {
    /// `.splat` : 32 octets par point.
    Splat,
    /// `.ply` (3D Gaussian splatting ou nuage de points coloré).
    Ply,
}

/// Nuage dont le fichier est en cours de chargement par l'AssetServer.
#[derive(Component)]
pub struct SplatPending {
    pub file: Handle<RawAssetBytes>,
    pub format: SplatFileFormat,
}

/// Lance le chargement des nuages de la scène et donne à chaque entité splat son maillage et son
/// matériau ; les points arrivent avec `load_pending_splats`.
#[allow(unused_mut, unused_variables)]
pub fn setup_splat(
    mut commands: Commands,
    mut meshes: ResMut<Assets<Mesh>>,
    mut materials: ResMut<Assets<SplatMaterial>>,
    query: Query<(Entity, &SplatTag)>,
    asset_server: Res<AssetServer>,
) {
@@blocks@@
    for (entity, _) in &query {
        let mesh = splat_mesh(Vec::new(), Vec::new(), Vec::new(), Vec::new(), Vec::new());
        commands.entity(entity).insert((
            Mesh3d(meshes.add(mesh)),
            MeshMaterial3d(materials.add(SplatMaterial {})),
            // Les sommets sont en coordonnées monde : la boîte englobante locale ne vaut rien.
            bevy::camera::visibility::NoFrustumCulling,
        ));
    }
}

/// Lit les fichiers de splats arrivés : `SplatRawData` quand le fichier se lit, rien sinon.
pub fn load_pending_splats(
    mut commands: Commands,
    files: Res<Assets<RawAssetBytes>>,
    asset_server: Res<AssetServer>,
    pending: Query<(Entity, &SplatPending)>,
) {
    for (entity, splat) in &pending {
        let data = if let Some(file) = files.get(&splat.file) {
            match splat.format {
                SplatFileFormat::Splat => Some(parse_splat_bytes(&file.0)),
                SplatFileFormat::Ply => parse_ply_gs(&file.0),
            }
        } else if asset_server.load_state(&splat.file).is_failed() {
            warn!("Fichier de splats introuvable : {:?}", splat.file.path());
            None
        } else {
            continue;
        };
        let mut entity_commands = commands.entity(entity);
        entity_commands.remove::<SplatPending>();
        if let Some(data) = data {
            entity_commands.insert(data);
        }
    }
}

/// Caméra d'après laquelle les splats sont triés et projetés quand la scène en a plusieurs : la
/// caméra 3D active rendue en premier (plus petit `order`), la première trouvée à égalité.
pub fn splat_view_camera<'a>(
    cameras: impl Iterator<Item = (&'a Camera, &'a GlobalTransform)>,
) -> Option<(&'a Camera, &'a GlobalTransform)> {
    cameras
        .filter(|(camera, _)| camera.is_active)
        .min_by_key(|(camera, _)| camera.order)
}

/// Reconstruit les billboards quand la caméra de vue a bougé d'au moins 0.05, ou quand les points
/// d'un nuage viennent d'arriver : points triés par profondeur croissante, un quad face caméra par
/// point.
pub fn update_splat_billboards(
    cameras: Query<(&Camera, &GlobalTransform), With<Camera3d>>,
    splats: Query<(&SplatRawData, &Mesh3d, &GlobalTransform, &Visibility)>,
    arrived: Query<(), Added<SplatRawData>>,
    mut meshes: ResMut<Assets<Mesh>>,
    mut last_rebuild: Local<Option<Vec3>>,
) {
    let Some((_, camera)) = splat_view_camera(cameras.iter()) else {
        return;
    };
    let camera_position = camera.translation();
    if let Some(last) = *last_rebuild {
        if last.distance(camera_position) < 0.05 && arrived.is_empty() {
            return;
        }
    }
    *last_rebuild = Some(camera_position);
    let forward = camera.forward().as_vec3();
    let right = camera.right().as_vec3();
    let up = camera.up().as_vec3();

    for (data, mesh3d, transform, visibility) in &splats {
        if *visibility == Visibility::Hidden {
            continue;
        }
        let count = data.positions.len().min(200_000);
        let world: Vec<Vec3> = data.positions[..count]
            .iter()
            .map(|p| transform.transform_point(Vec3::from_array(*p)))
            .collect();
        let mut order: Vec<usize> = (0..count).collect();
        order.sort_by(|&i, &j| {
            let depth_i = (world[i] - camera_position).dot(forward);
            let depth_j = (world[j] - camera_position).dot(forward);
            depth_i.total_cmp(&depth_j)
        });

        let oriented = data.rotations.len() == data.positions.len() && data.scales_3d.len() == data.positions.len();
        let mut positions = Vec::with_capacity(count * 4);
        let mut uvs = Vec::with_capacity(count * 4);
        let mut colors = Vec::with_capacity(count * 4);
        let mut conics = Vec::with_capacity(count * 4);
        let mut indices = Vec::with_capacity(count * 6);
        for i in order {
            let point_size = data.sizes.get(i).copied().unwrap_or(1.0);
            let (conic, size) = if oriented {
                compute_splat_conic(data.rotations[i], data.scales_3d[i], right, up, point_size)
            } else {
                ([9.0, 0.0, 9.0], point_size)
            };
            let color = data.colors.get(i).copied().unwrap_or([1.0, 1.0, 1.0, 1.0]);
            let center = world[i];
            let base = positions.len() as u32;
            for (u, v) in [(-1.0_f32, -1.0_f32), (1.0, -1.0), (1.0, 1.0), (-1.0, 1.0)] {
                positions.push((center + right * (u * size) + up * (v * size)).to_array());
                uvs.push([u, v]);
                colors.push(color);
                conics.push(conic);
            }
            indices.extend_from_slice(&[base, base + 1, base + 2, base, base + 2, base + 3]);
        }
        if let Some(mesh) = meshes.get_mut(&mesh3d.0) {
            *mesh = splat_mesh(positions, uvs, colors, conics, indices);
        }
    }
}

