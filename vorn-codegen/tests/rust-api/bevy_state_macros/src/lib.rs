//! `bevy_state_macros` 0.18.1 (crates/bevy_state/macros/src/lib.rs): the `States` derive.
//! Not described: `SubStates`.

use proc_macro::TokenStream;

include!("../../_macro_support/derive_input.rs");
use derive_input::{crate_path, emit, parse};

// crates/bevy_state/macros/src/lib.rs:14, states.rs:7: `States` and `FreelyMutableState`,
// whose supertraits (`Clone + PartialEq + Eq + Hash + Debug`) the type must meet.
#[proc_macro_derive(States, attributes(states))]
pub fn derive_states(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let state = format!("{}::state", crate_path("bevy_state"));
    emit(format!(
        "impl{ig} {state}::States for {ty} {wc} {{}}
         impl{ig} {state}::FreelyMutableState for {ty} {wc} {{}}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
    ))
}
