#!/usr/bin/env bash
# Rewrites tests/golden/scene/*.rs from the current generator; review the diff before committing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
cd "$root"
cmake --preset dev >/dev/null
cmake --build --preset dev -j2 --target vorn_codegen_tests
VORN_UPDATE_GOLDEN=1 build/dev/vorn-codegen/vorn_codegen_tests --gtest_filter='Scenes/SceneGolden.*'
git --no-pager diff --stat -- vorn-codegen/tests/golden/scene
