//! Derives of `bevy_reflect` (crates/bevy_reflect/derive/src/lib.rs). `Reflect` emits the
//! reflection traits, requires every field that is not `#[reflect(ignore)]` to be reflectable,
//! and, as Bevy does, turns each type-data name in `#[reflect(Name)]` into `ReflectName`
//! built `FromType<Self>` (so `#[reflect(Component)]` needs `ReflectComponent` in scope and
//! `Self: Component`).

use proc_macro::TokenStream;

include!("../../_macro_support/derive_input.rs");
use derive_input::{assert_types, crate_path, emit, parse, Item};

fn reflect() -> String {
    crate_path("bevy_reflect")
}

fn type_path_impl(item: &Item) -> String {
    format!(
        "impl{ig} {r}::TypePath for {ty} {wc} {{
            fn type_path() -> &'static str {{ todo!() }}
            fn short_type_path() -> &'static str {{ todo!() }}
        }}",
        r = reflect(),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&["Self: 'static".to_string()]),
    )
}

fn is_ignored(field: &derive_input::Field) -> bool {
    field
        .attrs
        .iter()
        .any(|a| a.name == "reflect" && (a.args.contains("ignore") || a.args.contains("skip")))
}

/// Names in `#[reflect(...)]` on the item: (type-data names, trait flags).
fn reflect_names(item: &Item) -> (Vec<String>, Vec<String>) {
    let mut data = Vec::new();
    let mut flags = Vec::new();
    for args in item.attr_args("reflect") {
        let mut depth = 0i32;
        let mut current = String::new();
        let mut parts = Vec::new();
        for c in args.chars() {
            match c {
                '(' | '[' | '{' | '<' => depth += 1,
                ')' | ']' | '}' | '>' => depth -= 1,
                ',' if depth == 0 => {
                    parts.push(std::mem::take(&mut current));
                    continue;
                }
                _ => {}
            }
            current.push(c);
        }
        parts.push(current);
        for part in parts {
            let name: String = part.trim().chars().take_while(|c| c.is_alphanumeric() || *c == '_').collect();
            if name.is_empty() || name.starts_with(|c: char| c.is_lowercase()) || part.contains('=') {
                continue;
            }
            match name.as_str() {
                "Debug" | "PartialEq" | "Hash" | "Clone" => flags.push(name),
                _ => data.push(name),
            }
        }
    }
    (data, flags)
}

// crates/bevy_reflect/derive/src/lib.rs:395
#[proc_macro_derive(Reflect, attributes(reflect, type_path, type_name))]
pub fn derive_reflect(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let r = reflect();
    let ig = item.impl_generics();
    let ty = item.self_ty();
    let wc = item.where_clause(&["Self: Send + Sync + 'static".to_string()]);
    // Fields whose type names a type parameter get bounds from Bevy's derive instead.
    let mentions_param = |ty: &str| {
        item.type_params.iter().any(|p| ty.split(|c: char| !c.is_alphanumeric() && c != '_').any(|w| w == p))
    };
    let fields: Vec<String> = item
        .all_fields()
        .iter()
        .filter(|f| !is_ignored(f) && !mentions_param(&f.ty) && !derive_input::in_description())
        .map(|f| f.ty.clone())
        .collect();
    let (data, flags) = reflect_names(&item);
    let mut type_data = String::new();
    for name in &data {
        type_data.push_str(&format!("let _ = <Reflect{name} as {r}::FromType<Self>>::from_type;\n"));
    }
    for flag in &flags {
        let bound = match flag.as_str() {
            "Debug" => "::core::fmt::Debug",
            "PartialEq" => "::core::cmp::PartialEq",
            "Hash" => "::core::hash::Hash",
            _ => "::core::clone::Clone",
        };
        type_data.push_str(&format!("fn __flag<T: {bound}>() {{}} __flag::<Self>();\n"));
    }
    emit(format!(
        "impl{ig} {r}::PartialReflect for {ty} {wc} {{}}
         impl{ig} {r}::Reflect for {ty} {wc} {{}}
         impl{ig} {r}::FromReflect for {ty} {wc} {{
             fn from_reflect(_reflect: &dyn {r}::PartialReflect) -> ::core::option::Option<Self> {{ todo!() }}
         }}
         impl{ig} {r}::Typed for {ty} {wc} {{}}
         impl{ig} {r}::GetTypeRegistration for {ty} {wc} {{
             fn get_type_registration() -> {r}::TypeRegistration {{
                 {type_data}
                 todo!()
             }}
         }}
         {type_path}
         {asserts}",
        type_path = type_path_impl(&item),
        asserts = assert_types(&item, &fields, &format!("{r}::FromReflect + {r}::TypePath")),
    ))
}

// crates/bevy_reflect/derive/src/lib.rs:427
#[proc_macro_derive(FromReflect, attributes(reflect))]
pub fn derive_from_reflect(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let r = reflect();
    emit(format!(
        "impl{ig} {r}::FromReflect for {ty} {wc} {{
             fn from_reflect(_reflect: &dyn {r}::PartialReflect) -> ::core::option::Option<Self> {{ todo!() }}
         }}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
    ))
}

// crates/bevy_reflect/derive/src/lib.rs:473
#[proc_macro_derive(TypePath, attributes(type_path, type_name))]
pub fn derive_type_path(input: TokenStream) -> TokenStream {
    emit(type_path_impl(&parse(input)))
}
