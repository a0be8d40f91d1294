//! Derives of `bevy_ecs` (crates/bevy_ecs/macros/src/lib.rs): each emits the trait impls the
//! real derive emits, with the same bounds, so that a type that could not derive the trait in
//! Bevy cannot derive it here either.

use proc_macro::TokenStream;

include!("../../_macro_support/derive_input.rs");
use derive_input::{assert_types, crate_path, emit, error, parse, Item};

fn ecs() -> String {
    crate_path("bevy_ecs")
}

fn send_sync_static() -> Vec<String> {
    vec!["Self: Send + Sync + 'static".to_string()]
}

fn non_static_lifetime(item: &Item) -> bool {
    item.generics_decl
        .split(',')
        .map(str::trim)
        .any(|p| p.starts_with('\'') && !p.contains("'static"))
}

// crates/bevy_ecs/macros/src/lib.rs:654 (derive), component.rs:48 (expansion)
#[proc_macro_derive(Component, attributes(component, require, relationship, relationship_target, entities))]
pub fn derive_component(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let ecs = ecs();
    let mut storage = "Table";
    let mut mutability = "Mutable";
    for args in item.attr_args("component") {
        let compact: String = args.chars().filter(|c| !c.is_whitespace()).collect();
        for part in compact.split(',') {
            match part {
                "immutable" => mutability = "Immutable",
                "storage=\"SparseSet\"" => storage = "SparseSet",
                "storage=\"Table\"" => storage = "Table",
                _ if part.starts_with("storage=") => {
                    return error(&format!("Invalid storage type `{part}`, expected 'Table' or 'SparseSet'."))
                }
                _ => {}
            }
        }
    }
    // Required components must be components; a bare path is built with `Default`.
    let mut requires = String::new();
    for args in item.attr_args("require") {
        for (k, entry) in split_top_level_text(&args).iter().enumerate() {
            let entry = entry.trim();
            if entry.is_empty() {
                continue;
            }
            let check = if let Some((ty, value)) = entry.split_once('=') {
                format!("let _: {ty} = {value};", ty = ty.trim(), value = value.trim())
            } else if entry.chars().all(|c| c.is_alphanumeric() || c == '_' || c == ':' || c == '<' || c == '>' || c == ' ') {
                format!("let _: {entry} = <{entry} as ::core::default::Default>::default();")
            } else {
                format!("let _ = {entry};")
            };
            requires.push_str(&format!(
                "fn __require_{k}{g}() {w} {{ {check} }}\n",
                g = item.impl_generics(),
                w = item.where_clause(&[]),
            ));
        }
    }
    emit(format!(
        "impl{ig} {ecs}::component::Component for {ty} {wc} {{
            const STORAGE_TYPE: {ecs}::component::StorageType = {ecs}::component::StorageType::{storage};
            type Mutability = {ecs}::component::{mutability};
        }}
        const _: () = {{ {requires} }};",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&send_sync_static()),
    ))
}

fn split_top_level_text(text: &str) -> Vec<String> {
    let mut parts = Vec::new();
    let mut depth = 0i32;
    let mut current = String::new();
    for c in text.chars() {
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
    parts
}

// crates/bevy_ecs/macros/src/lib.rs:565, component.rs:16
#[proc_macro_derive(Resource)]
pub fn derive_resource(input: TokenStream) -> TokenStream {
    let item = parse(input);
    if non_static_lifetime(&item) {
        return error("Lifetimes must be 'static");
    }
    emit(format!(
        "impl{ig} {ecs}::resource::Resource for {ty} {wc} {{}}",
        ecs = ecs(),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&send_sync_static()),
    ))
}

// crates/bevy_ecs/macros/src/lib.rs:559, message.rs:5
#[proc_macro_derive(Message)]
pub fn derive_message(input: TokenStream) -> TokenStream {
    let item = parse(input);
    emit(format!(
        "impl{ig} {ecs}::message::Message for {ty} {wc} {{}}",
        ecs = ecs(),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&send_sync_static()),
    ))
}

fn event_trigger(item: &Item, attr: &str, default: &str) -> String {
    for args in item.attr_args(attr) {
        if let Some((key, value)) = args.split_once('=') {
            if key.trim() == "trigger" {
                return value.trim().to_string();
            }
        }
    }
    default.to_string()
}

// crates/bevy_ecs/macros/src/lib.rs:535, event.rs:53
#[proc_macro_derive(Event, attributes(event))]
pub fn derive_event(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let ecs = ecs();
    emit(format!(
        "impl{ig} {ecs}::event::Event for {ty} {wc} {{ type Trigger<'a> = {trigger}; }}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&send_sync_static()),
        trigger = event_trigger(&item, "event", &format!("{ecs}::event::GlobalTrigger")),
    ))
}

// crates/bevy_ecs/macros/src/lib.rs:553, event.rs:150: the target is the field marked
// `#[event_target]`, else the field named `entity`.
#[proc_macro_derive(EntityEvent, attributes(entity_event, event_target))]
pub fn derive_entity_event(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let ecs = ecs();
    let target = item
        .fields
        .iter()
        .find(|f| f.attr("event_target").is_some())
        .or_else(|| item.fields.iter().find(|f| f.member == "entity"))
        .or_else(|| if item.tuple_fields && item.fields.len() == 1 { item.fields.first() } else { None });
    let Some(target) = target else {
        return error("EntityEvent derive expected a field name 'entity' or a field annotated with #[event_target].");
    };
    emit(format!(
        "impl{ig} {ecs}::event::Event for {ty} {wc} {{ type Trigger<'a> = {trigger}; }}
         impl{ig} {ecs}::event::EntityEvent for {ty} {wc} {{
             fn event_target(&self) -> {ecs}::entity::Entity {{ {ecs}::entity::ContainsEntity::entity(&self.{member}) }}
         }}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&send_sync_static()),
        member = target.member,
        trigger = event_trigger(&item, "entity_event", &format!("{ecs}::event::EntityTrigger")),
    ))
}

// crates/bevy_ecs/macros/src/lib.rs:50: every field must itself be a bundle.
#[proc_macro_derive(Bundle, attributes(bundle))]
pub fn derive_bundle(input: TokenStream) -> TokenStream {
    let item = parse(input);
    if item.kind != derive_input::Kind::Struct {
        return error("Bundle derive only supports structs");
    }
    let ecs = ecs();
    let field_types: Vec<String> = item.fields.iter().map(|f| f.ty.clone()).collect();
    let mut bounds = send_sync_static();
    bounds.extend(field_types.iter().map(|t| format!("{t}: {ecs}::bundle::Bundle")));
    emit(format!(
        "unsafe impl{ig} {ecs}::bundle::Bundle for {ty} {wc} {{}}
         impl{ig} {ecs}::bundle::DynamicBundle for {ty} {wc} {{ type Effect = (); }}
         {asserts}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&bounds),
        asserts = assert_types(&item, &field_types, &format!("{ecs}::bundle::Bundle")),
    ))
}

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
        wc = item.where_clause(&send_sync_static()),
    ))
}

// crates/bevy_ecs/macros/src/lib.rs:507 (derive_label: `dyn_clone` clones the value)
#[proc_macro_derive(ScheduleLabel)]
pub fn derive_schedule_label(input: TokenStream) -> TokenStream {
    derive_label(input, &format!("{}::schedule::ScheduleLabel", ecs()))
}

// crates/bevy_ecs/macros/src/lib.rs:521
#[proc_macro_derive(SystemSet)]
pub fn derive_system_set(input: TokenStream) -> TokenStream {
    derive_label(input, &format!("{}::schedule::SystemSet", ecs()))
}
