#!/usr/bin/env bash
# Regenerates tests/data/rust_floats.txt with the local Rust compiler.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rustc -O --edition 2021 -o "$work/table" "$here/rust_float_table.rs"
"$work/table" > "$here/../data/rust_floats.txt"
echo "wrote $(wc -l < "$here/../data/rust_floats.txt") lines to tests/data/rust_floats.txt"
