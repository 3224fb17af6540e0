#!/bin/sh
# Builds the game (installing what it needs) and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/soratopi
