/// Shader : @@shader_path_doc@@
#[derive(Asset, TypePath, AsBindGroup, Debug, Clone, Default)]
pub struct CustomShader@@index@@ {}

impl MaterialExtension for CustomShader@@index@@ {
    fn fragment_shader() -> ShaderRef {
        "@@shader_path@@".into()
    }
}

/// Remplace le `StandardMaterial` des entités nommées par le même matériau étendu du shader.
pub fn apply_custom_shader_@@index@@(
    mut commands: Commands,
    standard_materials: Res<Assets<StandardMaterial>>,
    mut extended_materials: ResMut<Assets<ExtendedMaterial<StandardMaterial, CustomShader@@index@@>>>,
    query: Query<(Entity, &Name, &MeshMaterial3d<StandardMaterial>)>,
) {
    const TARGET_NAMES: &[&str] = &[
@@target_names@@    ];
    for (entity, name, material) in &query {
        if !TARGET_NAMES.contains(&name.as_str()) {
            continue;
        }
        let base = standard_materials.get(&material.0).cloned().unwrap_or_default();
        commands
            .entity(entity)
            .remove::<MeshMaterial3d<StandardMaterial>>()
            .insert(MeshMaterial3d(extended_materials.add(ExtendedMaterial {
                base,
                extension: CustomShader@@index@@ {},
            })));
    }
}

