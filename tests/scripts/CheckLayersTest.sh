#!/usr/bin/env bash
# Runs scripts/check-layers on a small tree of its own: a clean tree passes, and each way of reaching a higher layer
# that the include lines do not show fails the check of a build, naming the file.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/scripts" "$scratch/cmake" "$scratch/src/core" "$scratch/src/selection" "$scratch/build"
cp "$source_dir/scripts/check-layers" "$scratch/scripts/"
cp "$source_dir/cmake/Layers.cmake" "$scratch/cmake/"
printf '#pragma once\nint Laser();\n' >"$scratch/src/selection/Laser.h"
printf '#pragma once\n#include "core/Base.h"\n' >"$scratch/src/selection/Uses.h"
printf '#pragma once\nint Base();\n' >"$scratch/src/core/Base.h"
# A build folder without objects: the check reads the headers' dependencies from the preprocessor.
printf 'rule nothing\n  command = true\n' >"$scratch/build/build.ninja"
printf 'CMAKE_CXX_COMPILER:FILEPATH=%s\n' "${CXX:-c++}" >"$scratch/build/CMakeCache.txt"

check=("$scratch/scripts/check-layers")
"${check[@]}" >/dev/null || { echo "a clean tree failed the include check" >&2; exit 1; }
"${check[@]}" "$scratch/build" >/dev/null || { echo "a clean tree failed the build check" >&2; exit 1; }

# Each case: a header of core whose way to selection/Laser.h is hidden from a reader of include lines.
declare -A cases=(
    [Macro.h]='#pragma once\n#define LASER "selection/Laser.h"\n#include LASER\n'
    [Comment.h]='#pragma once\n#/**/include "selection/Laser.h"\n'
    [OtherExtension.h]='#pragma once\n#include "core/laser.inc"\n'
    [ThroughLink.h]='#pragma once\n#include "core/Link.h"\n'
)
printf '#include "selection/Laser.h"\n' >"$scratch/src/core/laser.inc"
ln -s ../selection/Laser.h "$scratch/src/core/Link.h"
failed=0
for name in "${!cases[@]}"; do
    printf "${cases[$name]}" >"$scratch/src/core/$name"
    if output=$("${check[@]}" "$scratch/build" 2>&1); then
        echo "core/$name reaches selection/Laser.h, and the build check passed" >&2
        failed=1
    elif [[ $output != *"src/core/$name: reaches \"selection/Laser.h\""* ]]; then
        echo "core/$name: the build check did not name it: $output" >&2
        failed=1
    fi
    rm "$scratch/src/core/$name"
done
exit "$failed"
