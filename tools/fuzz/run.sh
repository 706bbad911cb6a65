#!/usr/bin/env bash
# Fuzzes the readers of outside data with libFuzzer for a bounded time each: the number reader
# and the number texts, then the assembly of the coastline file's segments.
#   tools/fuzz/run.sh [seconds]   (default 60; needs clang, libclang-rt-14-dev, libnetcdf-dev)
set -euo pipefail
cd "$(dirname "$0")/../.."
secondes=${1:-60}
sortie=build-fuzz
mkdir -p "$sortie/corpus" "$sortie/corpus-cotes"
printf '7,9' > "$sortie/corpus/virgule"
printf '&H1F' > "$sortie/corpus/hexa"
printf ' 1 2 . 5 E-3' > "$sortie/corpus/blancs"
printf '1D400' > "$sortie/corpus/enorme"
printf '\x02\x04\x04\x00\x02\x02\x02\x02\x02\x02\x02\x02\x02' > "$sortie/corpus-cotes/deux"
options=(-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
clang++ "${options[@]}" -Imodel tools/fuzz/fuzz_nombres.cpp model/Nombres.cpp -o "$sortie/fuzz_nombres"
"$sortie/fuzz_nombres" -max_total_time="$secondes" -max_len=4096 "$sortie/corpus" 2>&1 | tail -5
clang++ "${options[@]}" -Icotes tools/fuzz/fuzz_cotes.cpp cotes/Cotes.cpp $(pkg-config --cflags --libs netcdf) \
    -o "$sortie/fuzz_cotes"
"$sortie/fuzz_cotes" -max_total_time="$secondes" -max_len=4096 "$sortie/corpus-cotes" 2>&1 | tail -5
