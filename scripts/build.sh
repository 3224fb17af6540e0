#!/bin/sh
# Configures and builds everything into build/; build/soratopi is the program.
# The compiler and linker flags are Debian's (dpkg-buildflags, with every
# hardening feature, as debian/rules asks for them), so the program the tests
# run is compiled as the package's is. A compiler cache, when installed, makes
# rebuilds of unchanged files instant, and lets the package's build reuse
# this one's objects (hence one hash whatever the build folder).
set -eu
cd "$(dirname "$0")/.."
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
# CMake reads no CPPFLAGS; debhelper appends them to the compiler flags, and so does this.
cxx_flags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
linker_flags="$(dpkg-buildflags --get LDFLAGS)"
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
export CCACHE_NOHASHDIR=true
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release $launcher \
  -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" >/dev/null
cmake --build build -j"$(nproc)"
