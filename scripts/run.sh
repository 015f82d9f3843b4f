#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quillon and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_BENCH=ON
exec "$root/build/quillon" "$@"
