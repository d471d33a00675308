#!/usr/bin/env bash
# ./run --help prints host/Help.txt at once, with nothing installed or built, and the host's --help prints the same.
set -euo pipefail
source_dir=$1
host=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A checkout in which installing or building fails loudly.
mkdir -p "$scratch/scripts" "$scratch/host"
cp "$source_dir/run" "$scratch/"
cp "$source_dir/host/Help.txt" "$scratch/host/"
for script in install-packages build; do
    printf '#!/bin/sh\necho "%s ran" >&2\nexit 1\n' "$script" >"$scratch/scripts/$script"
    chmod +x "$scratch/scripts/$script"
done

failed=0
for arguments in --help -h 'hmd --help' '--frames 3 -h'; do
    # shellcheck disable=SC2086 # the words are the arguments
    if ! "$scratch/run" $arguments >"$scratch/out" 2>"$scratch/errors"; then
        echo "./run $arguments failed: $(cat "$scratch/errors")" >&2
        failed=1
    elif ! cmp -s "$scratch/out" "$source_dir/host/Help.txt"; then
        echo "./run $arguments did not print host/Help.txt: $(cat "$scratch/out")" >&2
        failed=1
    fi
done

"$host" --help >"$scratch/host-help"
cmp -s "$scratch/host-help" "$source_dir/host/Help.txt" || {
    echo "$host --help did not print host/Help.txt:" >&2
    diff "$source_dir/host/Help.txt" "$scratch/host-help" >&2 || true
    failed=1
}
exit "$failed"
