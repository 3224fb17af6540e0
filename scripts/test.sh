#!/bin/sh
# Builds the game and its tests (installing what they need) and runs the tests headless.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --tests
./scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)"
