//! `bevy_encase_derive` 0.18.1 (crates/bevy_encase_derive/src/lib.rs): the `ShaderType`
//! derive of encase 0.12.0 (derive/impl/src/lib.rs) under the path Bevy gives it
//! (`bevy_render::render_resource::encase` when `bevy_render` is visible, else `encase`).
//! The expansion asserts what encase's does on each field and implements the same traits;
//! the layout metadata and the `align`/`size` checks of values are not described.

use proc_macro::TokenStream;

include!("../../_macro_support/derive_input.rs");
use derive_input::{crate_path, emit, error, parse, Item};

// crates/bevy_encase_derive/src/lib.rs:14
fn encase_path() -> String {
    let render = crate_path("bevy_render");
    let manifest = std::env::var("CARGO_MANIFEST_DIR")
        .ok()
        .and_then(|dir| std::fs::read_to_string(std::path::Path::new(&dir).join("Cargo.toml")).ok())
        .unwrap_or_default();
    let visible = manifest.lines().any(|l| {
        let l = l.trim();
        l.starts_with("bevy_render") || l.starts_with("bevy =") || l.starts_with("bevy=") || l == "[dependencies.bevy]"
    }) || std::env::var("CARGO_PKG_NAME").map(|p| p == "bevy_render").unwrap_or(false);
    if visible {
        format!("{render}::render_resource::encase")
    } else {
        "::encase".to_string()
    }
}

/// Whether the field carries `#[shader(size(runtime))]` (derive/impl/src/lib.rs:296).
fn runtime_sized(field: &derive_input::Field) -> bool {
    field
        .attrs
        .iter()
        .any(|a| a.name == "shader" && a.args.replace(' ', "").contains("size(runtime)"))
}

// derive/impl/src/lib.rs:742: each field's type is asserted (when the struct has no type
// parameters): all but the last `ShaderType + ShaderSize`, the last one too unless it is
// `size(runtime)`, then `ShaderType + RuntimeSizedArray`.
fn field_asserts(item: &Item, root: &str, runtime: bool) -> String {
    if !item.type_params.is_empty() {
        return String::new();
    }
    let last = item.fields.len() - 1;
    let mut out = String::new();
    for (i, field) in item.fields.iter().enumerate() {
        let bound = if i == last && runtime {
            format!("{root}::ShaderType + {root}::RuntimeSizedArray")
        } else {
            format!("{root}::ShaderType + {root}::ShaderSize")
        };
        out.push_str(&format!(
            "const _: fn() = || {{
                fn check{g}() {w} {{
                    fn assert_impl<T: ?::core::marker::Sized + {bound}>() {{}}
                    assert_impl::<{ty}>();
                }}
            }};\n",
            g = item.impl_generics(),
            w = item.where_clause(&[]),
            ty = field.ty,
        ));
    }
    out
}

// derive/impl/src/lib.rs:18 (`implement!`), crates/bevy_encase_derive/src/lib.rs:38
#[proc_macro_derive(ShaderType, attributes(shader))]
pub fn derive_shader_type(input: TokenStream) -> TokenStream {
    let item = parse(input);
    if item.kind != derive_input::Kind::Struct || item.tuple_fields || item.fields.is_empty() {
        return error("Only non empty structs with named fields are supported!");
    }
    if let Some(i) = item.fields.iter().position(runtime_sized) {
        if i != item.fields.len() - 1 {
            return error("only the last field can be `size(runtime)`");
        }
    }
    let runtime = item.fields.last().map(runtime_sized).unwrap_or(false);
    let root = format!("{}::private", encase_path());
    let asserts = field_asserts(&item, &root, runtime);
    let ig = item.impl_generics();
    let ty = item.self_ty();
    let others: Vec<&str> = item.fields[..item.fields.len() - 1].iter().map(|f| f.ty.as_str()).collect();
    let last_ty = &item.fields.last().unwrap().ty;
    let mut shader_type_where: Vec<String> = others
        .iter()
        .map(|t| format!("{t}: {root}::ShaderType + {root}::ShaderSize"))
        .collect();
    shader_type_where.push(format!("{last_ty}: {root}::ShaderType"));
    // The unused higher-ranked lifetimes keep bounds on concrete types legal, as encase does.
    let each = |tr: &str| -> Vec<String> { item.fields.iter().map(|f| format!("for<'__> {}: {root}::{tr}", f.ty)).collect() };
    let extra = if runtime {
        format!(
            "impl{ig} {root}::CalculateSizeFor for {ty} {wc} {{
                fn calculate_size_for(nr_of_el: u64) -> ::core::num::NonZeroU64 {{ ::core::todo!() }}
            }}",
            wc = item.where_clause(&[format!("for<'__> {last_ty}: {root}::CalculateSizeFor")]),
        )
    } else {
        format!(
            "impl{ig} {root}::ShaderSize for {ty} {wc} {{}}",
            wc = item.where_clause(&item.fields.iter().map(|f| format!("for<'__> {}: {root}::ShaderSize", f.ty)).collect::<Vec<_>>()),
        )
    };
    emit(format!(
        "{asserts}
        impl{ig} {root}::ShaderType for {ty} {wc_shader} {{}}
        impl{ig} {root}::WriteInto for {ty} {wc_write} {{
            fn write_into<B: {root}::BufferMut>(&self, writer: &mut {root}::Writer<B>) {{ ::core::todo!() }}
        }}
        impl{ig} {root}::ReadFrom for {ty} {wc_read} {{
            fn read_from<B: {root}::BufferRef>(&mut self, reader: &mut {root}::Reader<B>) {{ ::core::todo!() }}
        }}
        impl{ig} {root}::CreateFrom for {ty} {wc_create} {{
            fn create_from<B: {root}::BufferRef>(reader: &mut {root}::Reader<B>) -> Self {{ ::core::todo!() }}
        }}
        {extra}",
        wc_shader = item.where_clause(
            &shader_type_where.iter().map(|p| format!("for<'__> {p}")).collect::<Vec<_>>()
        ),
        wc_write = item.where_clause(&each("WriteInto")),
        wc_read = item.where_clause(&each("ReadFrom")),
        wc_create = item.where_clause(&each("CreateFrom")),
    ))
}
