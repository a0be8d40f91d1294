//! `bevy_render_macros` 0.18.1 (crates/bevy_render/macros/src/lib.rs): the `AsBindGroup`,
//! `ExtractResource`, `ExtractComponent`, `RenderLabel` and `RenderSubGraph` derives. Each
//! emits the trait implementation the real derive emits, with the checks on the fields that
//! the real expansion's code makes the compiler perform. Not described: `Specializer`,
//! `SpecializerKey`, `ShaderLabel`, `DrawFunctionLabel`.

use proc_macro::TokenStream;

include!("../../_macro_support/derive_input.rs");
use derive_input::{crate_path, emit, error, parse, Item};

// crates/bevy_render/macros/src/lib.rs:14
fn render() -> String {
    crate_path("bevy_render")
}

// crates/bevy_render/macros/src/lib.rs:81 (`derive_label` of crates/bevy_macro_utils/src/label.rs)
fn derive_label(input: TokenStream, trait_path: &str) -> TokenStream {
    let item = parse(input);
    if item.kind == derive_input::Kind::Union {
        return error("Unions cannot be used as labels.");
    }
    emit(format!(
        "impl{ig} {trait_path} for {ty} {wc} {{
            fn dyn_clone(&self) -> ::std::boxed::Box<dyn {trait_path}> {{
                ::std::boxed::Box::new(::core::clone::Clone::clone(self))
            }}
        }}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&["Self: 'static + Send + Sync".to_string()]),
    ))
}

// crates/bevy_render/macros/src/lib.rs:81
#[proc_macro_derive(RenderLabel)]
pub fn derive_render_label(input: TokenStream) -> TokenStream {
    derive_label(input, &format!("{}::render_graph::RenderLabel", render()))
}

// crates/bevy_render/macros/src/lib.rs:97
#[proc_macro_derive(RenderSubGraph)]
pub fn derive_render_sub_graph(input: TokenStream) -> TokenStream {
    derive_label(input, &format!("{}::render_graph::RenderSubGraph", render()))
}

// crates/bevy_render/macros/src/lib.rs:22, extract_resource.rs:5: the value is cloned.
#[proc_macro_derive(ExtractResource)]
pub fn derive_extract_resource(input: TokenStream) -> TokenStream {
    let item = parse(input);
    emit(format!(
        "impl{ig} {render}::extract_resource::ExtractResource for {ty} {wc} {{
            type Source = Self;
            fn extract_resource(source: &Self::Source) -> Self {{
                ::core::clone::Clone::clone(source)
            }}
        }}",
        render = render(),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&["Self: Clone".to_string()]),
    ))
}

// crates/bevy_render/macros/src/lib.rs:54, extract_component.rs:5: the component is cloned;
// `#[extract_component_filter(F)]` gives the query filter.
#[proc_macro_derive(ExtractComponent, attributes(extract_component_filter))]
pub fn derive_extract_component(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let filter = item
        .attr("extract_component_filter")
        .map(|a| a.args.clone())
        .unwrap_or_else(|| "()".to_string());
    emit(format!(
        "impl{ig} {render}::extract_component::ExtractComponent for {ty} {wc} {{
            type QueryData = &'static Self;
            type QueryFilter = {filter};
            type Out = Self;
            fn extract_component(item: {ecs}::query::QueryItem<'_, '_, Self::QueryData>) -> Option<Self::Out> {{
                Some(::core::clone::Clone::clone(item))
            }}
        }}",
        render = render(),
        ecs = crate_path("bevy_ecs"),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&["Self: Clone".to_string()]),
    ))
}

/// The binding index, the first argument of a binding attribute.
fn binding_index(args: &str) -> Option<u32> {
    args.split(',').next()?.trim().parse().ok()
}

/// The checks the expansion of crates/bevy_render/macros/src/as_bind_group.rs makes the
/// compiler perform on the struct and its fields, as (type, bound) pairs.
fn bind_group_checks(item: &Item, render: &str, image: &str, asset: &str) -> Result<Vec<(String, String)>, String> {
    let shader_type = format!("{render}::render_resource::ShaderType + {render}::render_resource::encase::internal::WriteInto");
    let image_handle = format!("for<'__a> &'__a __T: ::core::convert::Into<::core::option::Option<&'__a {asset}::Handle<{image}::Image>>>");
    let mut checks = Vec::new();
    let mut used: Vec<(u32, &str)> = Vec::new();
    let mut claim = |index: u32, kind: &'static str| -> Result<(), String> {
        // Uniform fields sharing an index are gathered into one uniform struct (as_bind_group.rs:850).
        if let Some((_, other)) = used.iter().find(|(i, k)| *i == index && !(*k == "uniform" && kind == "uniform")) {
            return Err(format!("The binding index {index} is already in use by a `{other}` binding"));
        }
        used.push((index, kind));
        Ok(())
    };
    for attr in &item.attrs {
        match attr.name.as_str() {
            // as_bind_group.rs:160: `#[uniform(N, T)]` on the struct converts `&Self` into `T`.
            "uniform" => {
                let parts: Vec<&str> = attr.args.splitn(2, ',').collect();
                let index = binding_index(&attr.args).ok_or("expected `#[uniform(index, ShaderType)]`")?;
                let converted = parts.get(1).map(|t| t.trim().to_string()).ok_or("expected `#[uniform(index, ShaderType)]`")?;
                claim(index, "uniform")?;
                checks.push((converted.clone(), shader_type.clone()));
                checks.push((
                    item.self_ty(),
                    format!("{render}::render_resource::AsBindGroupShaderType<{converted}>"),
                ));
            }
            "bind_group_data" | "bindless" => {}
            "data" => return Err("`#[data]` bindings are not part of the Rust API description".into()),
            _ => {}
        }
    }
    for field in item.all_fields() {
        for attr in &field.attrs {
            let kind: &'static str = match attr.name.as_str() {
                "uniform" => "uniform",
                "texture" => "texture",
                "sampler" => "sampler",
                "storage_texture" => "storage_texture",
                "storage" => "storage",
                _ => continue,
            };
            let index = binding_index(&attr.args).ok_or_else(|| format!("expected a binding index in `#[{kind}(...)]`"))?;
            claim(index, kind)?;
            match kind {
                "uniform" => checks.push((field.ty.clone(), shader_type.clone())),
                "storage" if attr.args.split(',').any(|a| a.trim() == "buffer") => {
                    checks.push((field.ty.clone(), format!("::core::clone::Clone + ::core::convert::Into<{render}::render_resource::Buffer>")))
                }
                "storage" => return Err("`#[storage]` on a `ShaderStorageBuffer` handle is not part of the Rust API description".into()),
                _ => checks.push((field.ty.clone(), image_handle.clone())),
            }
        }
    }
    Ok(checks)
}

// crates/bevy_render/macros/src/lib.rs:59, as_bind_group.rs:1046
#[proc_macro_derive(AsBindGroup, attributes(uniform, storage_texture, texture, sampler, bind_group_data, storage, bindless, data))]
pub fn derive_as_bind_group(input: TokenStream) -> TokenStream {
    let item = parse(input);
    if item.kind != derive_input::Kind::Struct {
        return error("Expected a struct.");
    }
    let render = render();
    let ecs = crate_path("bevy_ecs");
    let image = crate_path("bevy_image");
    let asset = crate_path("bevy_asset");
    let checks = match bind_group_checks(&item, &render, &image, &asset) {
        Ok(c) => c,
        Err(e) => return error(&e),
    };
    let mut asserts = String::new();
    for (k, (ty, bound)) in checks.iter().enumerate() {
        let check = if bound.starts_with("for<") {
            format!("fn __check<__T: ?Sized>() where {bound} {{}}")
        } else {
            format!("fn __check<__T: {bound} + ?Sized>() {{}}")
        };
        asserts.push_str(&format!(
            "const _: () = {{ fn __assert_{k}{g}() {w} {{ {check} __check::<{ty}>(); }} }};\n",
            g = item.impl_generics(),
            w = item.where_clause(&[]),
        ));
    }
    let (data, get_data) = match item.attr("bind_group_data") {
        Some(a) => (a.args.clone(), "::core::convert::Into::into(self)".to_string()),
        None => ("()".to_string(), "()".to_string()),
    };
    emit(format!(
        "{asserts}
        impl{ig} {render}::render_resource::AsBindGroup for {ty} {wc} {{
            type Data = {data};
            type Param = ();
            fn label() -> &'static str {{ {name:?} }}
            fn unprepared_bind_group(
                &self,
                layout: &{render}::render_resource::BindGroupLayout,
                render_device: &{render}::renderer::RenderDevice,
                param: &mut {ecs}::system::SystemParamItem<'_, '_, Self::Param>,
                force_no_bindless: bool,
            ) -> ::core::result::Result<{render}::render_resource::UnpreparedBindGroup, {render}::render_resource::AsBindGroupError> {{
                ::core::todo!()
            }}
            #[allow(clippy::unused_unit)]
            fn bind_group_data(&self) -> Self::Data {{
                {get_data}
            }}
            fn bind_group_layout_entries(
                render_device: &{render}::renderer::RenderDevice,
                force_no_bindless: bool,
            ) -> ::std::vec::Vec<{render}::render_resource::BindGroupLayoutEntry> {{
                ::core::todo!()
            }}
        }}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
        name = item.name,
    ))
}
