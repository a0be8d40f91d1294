//! Derives of `bevy_asset` (crates/bevy_asset/macros/src/lib.rs): `Asset` needs `TypePath`
//! (a supertrait) and visits the fields marked `#[dependency]`, which must themselves visit
//! their dependencies (handles do).

use proc_macro::TokenStream;

include!("../../_macro_support/derive_input.rs");
use derive_input::{crate_path, emit, parse, Item};

fn visit_impl(item: &Item, asset: &str) -> String {
    let mut visits = String::new();
    for field in item.fields.iter().filter(|f| f.attr("dependency").is_some()) {
        visits.push_str(&format!(
            "{asset}::VisitAssetDependencies::visit_dependencies(&self.{}, visit);\n",
            field.member
        ));
    }
    format!(
        "impl{ig} {asset}::VisitAssetDependencies for {ty} {wc} {{
            fn visit_dependencies(&self, visit: &mut impl FnMut({asset}::UntypedAssetId)) {{
                {visits}
                let _ = visit;
            }}
        }}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
    )
}

// crates/bevy_asset/macros/src/lib.rs:17
#[proc_macro_derive(Asset, attributes(dependency))]
pub fn derive_asset(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let asset = crate_path("bevy_asset");
    emit(format!(
        "impl{ig} {asset}::Asset for {ty} {wc} {{}}
         {visit}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
        visit = visit_impl(&item, &asset),
    ))
}

// crates/bevy_asset/macros/src/lib.rs:36
#[proc_macro_derive(VisitAssetDependencies, attributes(dependency))]
pub fn derive_asset_dependency_visitor(input: TokenStream) -> TokenStream {
    let item = parse(input);
    emit(visit_impl(&item, &crate_path("bevy_asset")))
}
