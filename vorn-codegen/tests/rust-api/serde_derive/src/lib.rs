//! `serde_derive` 1.0.228: `Serialize` and `Deserialize` derives. As serde's do, they require
//! every field that is not skipped to implement the trait (`Deserialize<'de>` for the
//! deserializing lifetime), and accept the `serde` helper attribute.

use proc_macro::TokenStream;

include!("../../_macro_support/derive_input.rs");
use derive_input::{emit, parse, Field};

fn skipped(field: &Field, direction: &str) -> bool {
    field.attrs.iter().any(|a| {
        a.name == "serde"
            && (a.args.contains("skip ") || a.args.trim() == "skip" || a.args.contains(&format!("skip_{direction}")))
    })
}

fn with_override(field: &Field) -> bool {
    field.attrs.iter().any(|a| a.name == "serde" && (a.args.contains("with") || a.args.contains("serialize_with") || a.args.contains("deserialize_with")))
}

// serde_derive/src/lib.rs:113
#[proc_macro_derive(Serialize, attributes(serde))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let checks: Vec<String> = item
        .all_fields()
        .iter()
        .filter(|f| !skipped(f, "serializing") && !with_override(f))
        .map(|f| format!("__check::<{}>();", f.ty))
        .collect();
    emit(format!(
        "const _: () = {{
            impl{ig} ::serde::Serialize for {ty} {wc} {{
                fn serialize<__S>(&self, __serializer: __S) -> ::core::result::Result<__S::Ok, __S::Error>
                where
                    __S: ::serde::Serializer,
                {{
                    fn __check<T: ::serde::Serialize + ?Sized>() {{}}
                    {checks}
                    let _ = __serializer;
                    todo!()
                }}
            }}
        }};",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&item.type_params.iter().map(|t| format!("{t}: ::serde::Serialize")).collect::<Vec<_>>()),
        checks = checks.join("\n"),
    ))
}

// serde_derive/src/lib.rs:121
#[proc_macro_derive(Deserialize, attributes(serde))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let checks: Vec<String> = item
        .all_fields()
        .iter()
        .filter(|f| !skipped(f, "deserializing") && !with_override(f))
        .map(|f| format!("__check::<'de, {}>();", f.ty))
        .collect();
    let decl = if item.generics_decl.is_empty() {
        "'de".to_string()
    } else {
        format!("'de, {}", item.generics_decl)
    };
    emit(format!(
        "const _: () = {{
            impl<{decl}> ::serde::Deserialize<'de> for {ty} {wc} {{
                fn deserialize<__D>(__deserializer: __D) -> ::core::result::Result<Self, __D::Error>
                where
                    __D: ::serde::Deserializer<'de>,
                {{
                    fn __check<'__x, T: ::serde::Deserialize<'__x>>() {{}}
                    {checks}
                    let _ = __deserializer;
                    todo!()
                }}
            }}
        }};",
        ty = item.self_ty(),
        wc = item.where_clause(&item.type_params.iter().map(|t| format!("{t}: ::serde::Deserialize<'de>")).collect::<Vec<_>>()),
        checks = checks.join("\n"),
    ))
}
