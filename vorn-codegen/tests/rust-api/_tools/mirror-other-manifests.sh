#!/usr/bin/env bash
# Rewrites the Cargo.toml of the description's crates that are not part of Bevy, from their
# real manifests at the versions the exported games resolve to. Needs git mirrors of those
# repositories (default: where the project's helpers fetch them).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
api=$(dirname "$here")
mirrors=${MIRRORS:-/work/.mirror}
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT

mirror() { # crate-name repo rev path version
  mkdir -p "$api/$1"
  git -C "$mirrors/$2/repo" show "$3:$4" >"$tmp"
  python3 "$here/mirror_manifest.py" "$tmp" "$5" "$4 of $2 at $3" "$here/crates.txt" >"$api/$1/Cargo.toml"
}

mirror glam bitshifter+glam-rs 0.30.9 Cargo.toml 0.30.9
mirror encase teoxoy+encase v0.12.0 Cargo.toml 0.12.0
mirror bytemuck Lokathor+bytemuck v1.24.0 Cargo.toml 1.24.0
mirror bytemuck_derive Lokathor+bytemuck v1.24.0 derive/Cargo.toml 1.10.2
mirror winit rust-windowing+winit v0.30.12 Cargo.toml 0.30.12
mirror image image-rs+image v0.25.8 Cargo.toml 0.25.8
mirror serde serde-rs+serde v1.0.228 serde/Cargo.toml 1.0.228
mirror serde_core serde-rs+serde v1.0.228 serde_core/Cargo.toml 1.0.228
mirror serde_derive serde-rs+serde v1.0.228 serde_derive/Cargo.toml 1.0.228
mirror serde_json serde-rs+json v1.0.145 Cargo.toml 1.0.145
mirror avian3d avianphysics+avian bevy-0.18 crates/avian3d/Cargo.toml 0.5.0-rc.1
mirror bevy_water Neopallium+bevy_water HEAD Cargo.toml 0.18.1
mirror tungstenite snapview+tungstenite-rs v0.28.0 Cargo.toml 0.28.0
mirror http hyperium+http v1.4.2 Cargo.toml 1.4.2
mirror bytes tokio-rs+bytes v1.12.1 Cargo.toml 1.12.1
mirror base64 marshallpierce+rust-base64 v0.22.1 Cargo.toml 0.22.1
