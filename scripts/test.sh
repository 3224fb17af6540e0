#!/bin/sh
# What to run before a commit: builds the game and its tests (installing what
# they need), runs the tests headless, then builds the Debian package and
# checks it (scripts/check-package.sh). CI runs this, then scripts/sanitize.sh.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --tests
./scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)")
# The music tests once more with another General MIDI sound font: they must
# hold on any font a player has, not only on the one they use by default.
(cd build && SORATOPI_TEST_SOUNDFONT=/usr/share/sounds/sf2/FluidR3_GM.sf2 QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  ctest --output-on-failure -j"$(nproc)" -R 'Music|Sequencer|SoundFont|SongEnd')
# The real game on a Wayland desktop (sway headless), against X11's picture.
./scripts/wayland-smoke-test.sh build
./scripts/check-package.sh
