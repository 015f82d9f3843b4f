#!/usr/bin/env bash
# Configures and builds one build folder: build.sh FOLDER [CMAKE OPTION]...
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=$1
shift
cmake -S "$root" -B "$root/$folder" "$@" > "$root/$folder.configure.log" 2>&1 ||
    { cat "$root/$folder.configure.log"; exit 1; }
cmake --build "$root/$folder" --parallel "$(nproc)"
