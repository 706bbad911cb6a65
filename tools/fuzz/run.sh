#!/usr/bin/env bash
# Fuzzes the number reader and the number texts with libFuzzer for a bounded time.
#   tools/fuzz/run.sh [seconds]   (default 60; needs clang and libclang-rt-14-dev)
set -euo pipefail
cd "$(dirname "$0")/../.."
secondes=${1:-60}
sortie=build-fuzz
mkdir -p "$sortie/corpus"
printf '7,9' > "$sortie/corpus/virgule"
printf '&H1F' > "$sortie/corpus/hexa"
printf ' 1 2 . 5 E-3' > "$sortie/corpus/blancs"
printf '1D400' > "$sortie/corpus/enorme"
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -Imodel tools/fuzz/fuzz_nombres.cpp model/Nombres.cpp -o "$sortie/fuzz_nombres"
"$sortie/fuzz_nombres" -max_total_time="$secondes" -max_len=4096 "$sortie/corpus" 2>&1 | tail -5
