#!/usr/bin/env bash
# Rewrites the Cargo.toml of every Bevy crate of this description from Bevy's manifests at
# the mirrored tag. Needs a Bevy git mirror (default: the one the project's helpers use).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
api=$(dirname "$here")
repo=${BEVY_MIRROR:-/work/.mirror/bevyengine+bevy/repo}
tag=v0.18.1
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT

mirror() { # crate-name path-of-manifest-in-bevy
  mkdir -p "$api/$1"
  git -C "$repo" show "$tag:$2" >"$tmp"
  python3 "$here/mirror_manifest.py" "$tmp" 0.18.1 "$2 of Bevy $tag" "$here/crates.txt" >"$api/$1/Cargo.toml"
}

mirror bevy Cargo.toml
for crate in $(grep '^bevy_' "$here/crates.txt"); do
  case "$crate" in
    bevy_water) ;;
    *_macros|bevy_reflect_derive)
      base=${crate%_macros}; base=${base%_derive}
      dir=macros; [ "$crate" = bevy_reflect_derive ] && dir=derive
      mirror "$crate" "crates/$base/$dir/Cargo.toml" ;;
    *) mirror "$crate" "crates/$crate/Cargo.toml" ;;
  esac
done
