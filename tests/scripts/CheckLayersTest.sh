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

# The same for what only a build shows: a source of core, a generated source of core's target, and a header of another
# extension that only selection includes. Each case is "FILE|TEXT|SOURCE OF CORE|SOURCE OF SELECTION", and the build
# compiles the two sources into the objects of those layers' targets.
object_cases=(
    'src/core/Base.cpp|#define LASER "selection/Laser.h"\n#include LASER\n|src/core/Base.cpp|src/selection/Laser.cpp'
    'build/Generated.cpp|#include "selection/Laser.h"\n|build/Generated.cpp|src/selection/Laser.cpp'
    'src/core/Helper.hpp|#pragma once\n#include "selection/Laser.h"\n|src/core/Base.cpp|src/selection/Uses.cpp'
)
printf '#include "core/Base.h"\n' >"$scratch/src/core/Base.cpp"
printf '#include "selection/Laser.h"\n' >"$scratch/src/selection/Laser.cpp"
printf '#include "core/Helper.hpp"\n' >"$scratch/src/selection/Uses.cpp"
printf '#pragma once\n' >"$scratch/src/core/Helper.hpp"
for entry in "${object_cases[@]}"; do
    IFS='|' read -r file text core selection <<<"$entry"
    cp "$scratch/$file" "$scratch/saved" 2>/dev/null || true
    printf "$text" >"$scratch/$file"
    {
        printf 'rule cxx\n  command = %s -std=c++20 -I %s -MD -MF $out.d -c $in -o $out\n' "${CXX:-c++}" "$scratch/src"
        printf '  depfile = $out.d\n  deps = gcc\n'
        printf 'build src/core/CMakeFiles/pelorn_core.dir/core.o: cxx %s\n' "$scratch/$core"
        printf 'build src/selection/CMakeFiles/pelorn_selection.dir/selection.o: cxx %s\n' "$scratch/$selection"
    } >"$scratch/build/build.ninja"
    ninja -C "$scratch/build" >/dev/null
    shown=$file
    [[ $file == src/* ]] || shown=$scratch/$file
    if output=$("${check[@]}" "$scratch/build" 2>&1); then
        echo "$file reaches selection/Laser.h, and the build check passed" >&2
        failed=1
    elif [[ $output != *"$shown: reaches \"selection/Laser.h\""* ]]; then
        echo "$file: the build check did not name it: $output" >&2
        failed=1
    fi
    if [[ -f $scratch/saved ]]; then mv "$scratch/saved" "$scratch/$file"; else rm "$scratch/$file"; fi
done
exit "$failed"
