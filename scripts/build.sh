#!/bin/sh
# Configures and builds everything into build/; build/soratopi is the program.
# A compiler cache, when installed, makes rebuilds of unchanged files instant.
set -eu
cd "$(dirname "$0")/.."
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $launcher >/dev/null
cmake --build build -j"$(nproc)"
