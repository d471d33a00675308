#!/usr/bin/env bash
# Runs scripts/check-layers on a small tree of its own: a clean tree passes, and each way of reaching a higher layer
# that the include lines do not show fails the check of a build, naming the file, and the symbol where no file of a
# higher layer was read. The builds run twice: once recording absolute paths, and once under ccache's base directory,
# which records them relative to the build folder.
set -euo pipefail
source_dir=$1
scratch=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/scripts" "$scratch/cmake" "$scratch/src/core" "$scratch/src/selection" "$scratch/kept" \
    "$scratch/build"
cp "$source_dir/scripts/check-layers" "$scratch/scripts/"
cp "$source_dir/cmake/Layers.cmake" "$scratch/cmake/"
printf '#pragma once\nint Laser();\n' >"$scratch/src/selection/Laser.h"
printf '#pragma once\n#include "core/Base.h"\n' >"$scratch/src/selection/Uses.h"
printf '#pragma once\nint Base();\n' >"$scratch/src/core/Base.h"
printf '#include "core/Base.h"\n' >"$scratch/src/core/Base.cpp"
printf '#include "selection/Laser.h"\nint Laser() { return 1; }\n' >"$scratch/src/selection/Laser.cpp"
printf '#include "core/Helper.hpp"\n' >"$scratch/src/selection/Uses.cpp"
printf '#pragma once\n' >"$scratch/src/core/Helper.hpp"
# A copy of selection's header, kept outside src/ in a folder that the compiler also searches.
cp "$scratch/src/selection/Laser.h" "$scratch/kept/LaserCopy.h"
printf 'CMAKE_CXX_COMPILER:FILEPATH=%s\n' "${CXX:-c++}" >"$scratch/build/CMakeCache.txt"
export CCACHE_DIR=$scratch/ccache

check=("$scratch/scripts/check-layers")
failed=0
# Reports MESSAGE and fails the test.
fail() {
    echo "$1" >&2
    failed=1
}

# build MODE CORE SELECTION: compiles the two sources into objects of core's and selection's targets, as CMake names
# them. MODE "relative" records the paths relative to the build folder, through ccache where there is one.
# shellcheck disable=SC2016 # the rule speaks of Ninja's variables
build() {
    local compiler=("${CXX:-c++}") include=$scratch/src kept=$scratch/kept core=$scratch/$2 selection=$scratch/$3
    if [[ $1 == relative ]] && command -v ccache >/dev/null; then
        compiler=(env CCACHE_BASEDIR="$scratch" ccache "${CXX:-c++}")
    elif [[ $1 == relative ]]; then
        include=../src kept=../kept core=../$2 selection=../$3
    fi
    {
        printf 'rule cxx\n  command = %s -std=c++20 -I %s -I %s -MD -MF $out.d -c $in -o $out\n' "${compiler[*]}" \
            "$include" "$kept"
        printf '  depfile = $out.d\n  deps = gcc\n'
        printf 'build src/core/CMakeFiles/pelorn_core.dir/core.o: cxx %s\n' "$core"
        printf 'build src/selection/CMakeFiles/pelorn_selection.dir/selection.o: cxx %s\n' "$selection"
    } >"$scratch/build/build.ninja"
    ninja -C "$scratch/build" >/dev/null
    # The record is read whole before it is searched: "grep -q" would stop at the first match, and ninja, still
    # writing its lines into the closed pipe, would fail the pipeline.
    local recorded
    recorded=$(ninja -C "$scratch/build" -t deps)
    if [[ $1 == relative ]] && ! grep -q '^    \.\./src/' <<<"$recorded"; then
        fail "the build under ccache's base directory recorded no path relative to its folder"
    fi
}

# expect_failure FILE SHOWN MESSAGE: the build check fails, and says MESSAGE of SHOWN; FILE names the case.
expect_failure() {
    local output
    if output=$("${check[@]}" "$scratch/build" 2>&1); then
        fail "$1: the build check passed"
    elif [[ $output != *"$2: $3"* ]]; then
        fail "$1: the build check did not say \"$2: $3\": $output"
    fi
}

"${check[@]}" >/dev/null || fail "a clean tree failed the include check"

# Each header case: a header of core whose way to selection/Laser.h is hidden from a reader of include lines.
declare -A header_cases=(
    [Macro.h]='#pragma once\n#define LASER "selection/Laser.h"\n#include LASER\n'
    [Comment.h]='#pragma once\n#/**/include "selection/Laser.h"\n'
    [OtherExtension.h]='#pragma once\n#include "core/laser.inc"\n'
    [ThroughLink.h]='#pragma once\n#include "core/Link.h"\n'
)
printf '#include "selection/Laser.h"\n' >"$scratch/src/core/laser.inc"
ln -s ../selection/Laser.h "$scratch/src/core/Link.h"

# Each object case is "FILE|TEXT|SOURCE OF CORE|SOURCE OF SELECTION": FILE gets TEXT, and the build compiles the two
# sources into the objects of those layers' targets. They are a source of core, a generated source of core's target, a
# header of another extension that only selection includes, and a source of selection's folder built into core.
object_cases=(
    'src/core/Base.cpp|#define LASER "selection/Laser.h"\n#include LASER\n|src/core/Base.cpp|src/selection/Laser.cpp'
    'build/Generated.cpp|#include "selection/Laser.h"\n|build/Generated.cpp|src/selection/Laser.cpp'
    'src/core/Helper.hpp|#pragma once\n#include "selection/Laser.h"\n|src/core/Base.cpp|src/selection/Uses.cpp'
    'src/selection/Moved.cpp|#include "core/Base.h"\n|src/selection/Moved.cpp|src/selection/Laser.cpp'
)

for mode in absolute relative; do
    build "$mode" src/core/Base.cpp src/selection/Laser.cpp
    "${check[@]}" "$scratch/build" >/dev/null || fail "$mode paths: a clean tree failed the build check"

    for name in "${!header_cases[@]}"; do
        printf %b "${header_cases[$name]}" >"$scratch/src/core/$name"
        expect_failure "$mode paths, core/$name" "src/core/$name" 'reaches "selection/Laser.h"'
        rm "$scratch/src/core/$name"
    done

    for entry in "${object_cases[@]}"; do
        IFS='|' read -r file text core selection <<<"$entry"
        cp "$scratch/$file" "$scratch/saved" 2>/dev/null || true
        printf %b "$text" >"$scratch/$file"
        build "$mode" "$core" "$selection"
        shown=$file
        [[ $file == src/* ]] || shown=$scratch/$file
        if [[ $file == src/selection/* ]]; then
            expect_failure "$mode paths, $file" "$shown" 'is built into core'
        else
            expect_failure "$mode paths, $file" "$shown" 'reaches "selection/Laser.h"'
        fi
        if [[ -f $scratch/saved ]]; then mv "$scratch/saved" "$scratch/$file"; else rm "$scratch/$file"; fi
    done

    # Each symbol case: a source of core that calls selection's Laser() without reading a file of selection, through
    # a declaration of its own, through the copy of selection's header, or beside a weak default of Laser() planted in
    # core, called directly or through a template, which gives way to selection's at link time: core's calls still go
    # up. One that only selection defines, weakly, is still selection's.
    cp "$scratch/src/core/Base.cpp" "$scratch/saved"
    weak_default='__attribute__((weak)) int Laser() { return 0; }\n'
    for text in 'int Laser();\nint Base() { return Laser(); }\n' \
        '#include "LaserCopy.h"\nint Base() { return Laser(); }\n' \
        "${weak_default}int Base() { return Laser(); }\n" \
        "template <int (*F)()> int Call() { return F(); }\n${weak_default}int Base() { return Call<Laser>(); }\n"; do
        printf %b "$text" >"$scratch/src/core/Base.cpp"
        build "$mode" src/core/Base.cpp src/selection/Laser.cpp
        expect_failure "$mode paths, core/Base.cpp as \"$text\"" src/core/Base.cpp \
            'needs "Laser()", which is defined in selection, not in core'
    done
    printf 'int Laser();\nint Base() { return Laser(); }\n' >"$scratch/src/core/Base.cpp"
    printf '__attribute__((weak)) int Laser() { return 1; }\n' >"$scratch/src/selection/WeakLaser.cpp"
    build "$mode" src/core/Base.cpp src/selection/WeakLaser.cpp
    expect_failure "$mode paths, a weak Laser() of selection alone" src/core/Base.cpp \
        'needs "Laser()", which is defined in selection, not in core'
    rm "$scratch/src/selection/WeakLaser.cpp"

    # An inline function of core's header is defined weakly in each layer that calls it, and stays core's.
    printf '#pragma once\ninline int Shared() { return 2; }\n' >"$scratch/src/core/Shared.h"
    printf '#include "core/Shared.h"\nint Base() { return Shared(); }\n' >"$scratch/src/core/Base.cpp"
    printf '#include "core/Shared.h"\nint Laser() { return Shared(); }\n' >"$scratch/src/selection/Shares.cpp"
    build "$mode" src/core/Base.cpp src/selection/Shares.cpp
    "${check[@]}" "$scratch/build" >/dev/null ||
        fail "$mode paths: an inline function of core, called in both layers, failed the build check"
    rm "$scratch/src/core/Shared.h" "$scratch/src/selection/Shares.cpp"
    mv "$scratch/saved" "$scratch/src/core/Base.cpp"
done

# A build whose objects nm cannot read leaves their symbols unjudged: the check says so rather than passing.
build absolute src/core/Base.cpp src/selection/Laser.cpp
printf '#!/bin/sh\nexit 1\n' >"$scratch/failing-nm"
chmod +x "$scratch/failing-nm"
cp "$scratch/build/CMakeCache.txt" "$scratch/cache"
printf 'CMAKE_NM:FILEPATH=%s\n' "$scratch/failing-nm" >>"$scratch/build/CMakeCache.txt"
if output=$("${check[@]}" "$scratch/build" 2>&1); then
    fail "a build whose nm fails passed the build check"
elif [[ $output != *"cannot read the objects"* ]]; then
    fail "a build whose nm fails: the check did not say that nm cannot read the objects: $output"
fi
mv "$scratch/cache" "$scratch/build/CMakeCache.txt"

# A folder that was configured but not built has nothing to judge: the check says so rather than passing.
rm "$scratch/build/.ninja_deps"
if output=$("${check[@]}" "$scratch/build" 2>&1); then
    fail "a build folder that records nothing passed the build check"
elif [[ $output != *"build it first"* ]]; then
    fail "a build folder that records nothing: the check did not say to build it: $output"
fi
exit "$failed"
