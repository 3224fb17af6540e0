#!/bin/sh
# Builds the tests and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (clang, Debug at -O1) and
# runs them: the whole test suite, then each fuzz target for a fixed time from
# a seed corpus made by tests/fuzz/FuzzSeeds.cpp. Any report fails.
set -eu
cd "$(dirname "$0")/.."
fuzz_seconds="${SORATOPI_FUZZ_SECONDS:-20}"
jobs="$(nproc)"

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ $launcher \
  -DCMAKE_CXX_FLAGS="-O1 -fno-omit-frame-pointer $sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DSORATOPI_BENCHMARKS=OFF -DSORATOPI_FUZZ=ON >/dev/null
targets="CommandParserFuzz SongReaderFuzz PictureHeaderFuzz PictureDecoderFuzz"
cmake --build build-sanitize -j"$jobs" --target soratopi soratopi_tests soratopi-picture-decoder soratopi_fuzz_seeds $targets

# Libraries outside the program keep what they allocate at exit; leaks are not what this run looks for.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:suppressions=$PWD/scripts/asan-suppressions.txt"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-sanitize
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$jobs"

rm -rf fuzz-seeds fuzz-found
QT_QPA_PLATFORM=offscreen ./soratopi_fuzz_seeds fuzz-seeds
for target in $targets; do
  echo "Fuzzing $target for $fuzz_seconds s"
  mkdir -p "fuzz-found/$target"
  QT_QPA_PLATFORM=offscreen "./$target" -max_total_time="$fuzz_seconds" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 "fuzz-found/$target" "fuzz-seeds/$target" 2>"fuzz-found/$target.log" ||
    { tail -n 60 "fuzz-found/$target.log"; exit 1; }
  grep -E "^stat::number_of_executed_units" "fuzz-found/$target.log" || true
done
