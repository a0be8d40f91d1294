#!/usr/bin/env python3
"""Checks that an exported game's asset paths have a loader in the Bevy it builds.

Bevy picks an asset's loader by the file extension, and the loaders of most formats exist
only with a Cargo feature; a game loading `music.ogg` without bevy's `vorbis` feature
compiles, then fails at run time. This reads the string literals of the game's sources
that look like asset paths and the features cargo resolved for Bevy's asset crates
(`cargo metadata`, so features enabled by other dependencies count).

usage: asset_loaders.py METADATA.json SRC_DIR
Prints one line per path that no loader reads and exits 1 if there is any.
"""
import json
import os
import re
import sys

# crates/bevy_audio/src/audio_source.rs:58 (`AudioLoader::extensions`)
AUDIO = {"mp3": "mp3", "flac": "flac", "wav": "wav", "oga": "vorbis", "ogg": "vorbis", "spx": "vorbis"}
# crates/bevy_image/src/image.rs:431 (`ImageFormat::from_extension`)
IMAGE = {
    "basis": "basis-universal", "bmp": "bmp", "dds": "dds", "ff": "ff", "farbfeld": "ff",
    "gif": "gif", "exr": "exr", "hdr": "hdr", "ico": "ico", "jpg": "jpeg", "jpeg": "jpeg",
    "ktx2": "ktx2", "pam": "pnm", "pbm": "pnm", "pgm": "pnm", "ppm": "pnm", "png": "png",
    "qoi": "qoi", "tga": "tga", "tif": "tiff", "tiff": "tiff", "webp": "webp",
}
# crates/bevy_gltf/src/loader/mod.rs:1109 (`GltfLoader::extensions`)
GLTF = {"gltf", "glb"}


def string_literals(text):
    """The contents of the ordinary string literals of Rust source `text` (comments, raw
    strings and character literals skipped)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "r" and re.match(r'r#*"', text[i:]) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            hashes = re.match(r'r(#*)"', text[i:]).group(1)
            end = text.find('"' + hashes, i + 2 + len(hashes))
            i = n if end < 0 else end + 1 + len(hashes)
        elif c == '"':
            j, value = i + 1, []
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    j += 1
                value.append(text[j] if j < n else "")
                j += 1
            out.append("".join(value))
            i = j + 1
        elif c == "'" and re.match(r"'(\\.|[^\\'])'", text[i:]):
            i += len(re.match(r"'(\\.|[^\\'])'", text[i:]).group(0))
        else:
            i += 1
    return out


def asset_paths(src_dir):
    """(file, path) of every literal that reads as a relative asset path with an extension."""
    for base, _, files in os.walk(src_dir):
        for name in sorted(files):
            if not name.endswith(".rs"):
                continue
            path = os.path.join(base, name)
            with open(path, encoding="utf-8") as f:
                for literal in string_literals(f.read()):
                    if re.fullmatch(r"[A-Za-z0-9_][^\s\"{}:]*\.[A-Za-z0-9]+(#[^\s]*)?", literal):
                        yield os.path.relpath(path, os.path.dirname(src_dir)), literal


def resolved_features(metadata):
    names = {p["id"]: p["name"] for p in metadata["packages"]}
    return {names[node["id"]]: set(node["features"]) for node in metadata["resolve"]["nodes"]}


def problems(features, paths):
    for file, path in paths:
        ext = path.split("#")[0].rsplit(".", 1)[1].lower()
        if ext in AUDIO:
            need = AUDIO[ext]
            if "bevy_audio" not in features:
                yield f"{file}: {path}: audio needs bevy's `bevy_audio` feature (and `{need}`)"
            elif need not in features["bevy_audio"]:
                yield f"{file}: {path}: no loader reads .{ext} files without bevy's `{need}` feature"
        elif ext in IMAGE:
            need = IMAGE[ext]
            if "bevy_image" not in features:
                yield f"{file}: {path}: images need bevy's `bevy_image` feature (and `{need}`)"
            elif need not in features["bevy_image"]:
                yield f"{file}: {path}: no loader reads .{ext} files without bevy's `{need}` feature"
        elif ext in GLTF and "bevy_gltf" not in features:
            yield f"{file}: {path}: no loader reads .{ext} files without bevy's `bevy_gltf` feature"


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        metadata = json.load(f)
    found = list(problems(resolved_features(metadata), asset_paths(sys.argv[2])))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
