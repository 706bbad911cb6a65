#!/usr/bin/env bash
# Fuzzes with libFuzzer for a bounded time: the number reader and the number texts, then the
# assembly of the coastline file's segments; or the reader of situation files.
#   tools/fuzz/run.sh [seconds]             the number reader and the coastlines (default 60 s)
#   tools/fuzz/run.sh [seconds] situation   the situation reader
#   tools/fuzz/run.sh [seconds] balayage    the series of kestrune-sim --sweep
#   tools/fuzz/run.sh [seconds] table       the table "Résultats" kept between sessions
#   tools/fuzz/run.sh [seconds] fiche       the worksheet's choice read from the settings
#   tools/fuzz/run.sh [seconds] lecon       the reader of guided lessons
# (needs clang, libclang-rt-14-dev and libnetcdf-dev)
set -euo pipefail
cd "$(dirname "$0")/../.."
secondes=${1:-60}
cible=${2:-nombres}
sortie=build-fuzz
options=(-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
# A target over the program's own readers: every library below the window is free of Qt, so the
# reader is fuzzed with all of them. $1 the target, $2 the longest input, then libFuzzer's options.
sans_qt() {
    local nom=$1 longueur=$2
    shift 2
    clang++ "${options[@]}" -Imodel -Imeasure -Icotes -Iview -Ipanel -Icases "tools/fuzz/fuzz_$nom.cpp" \
        model/*.cpp measure/*.cpp cotes/*.cpp view/*.cpp panel/*.cpp cases/*.cpp \
        $(pkg-config --cflags --libs netcdf) -o "$sortie/fuzz_$nom"
    "$sortie/fuzz_$nom" -max_total_time="$secondes" -max_len="$longueur" "$@" "$sortie/corpus-$nom" 2>&1 |
        tail -5
}
if [ "$cible" = situation ]; then
    corpus="$sortie/corpus-situation"
    mkdir -p "$corpus"
    printf '[Kestrune]\nversion=1\ncommentaire="Tir vertical, 2nde B"\n[Conditions]\ncas=missile\naltitude_km=400\n' >"$corpus/lecon"
    printf '[Kestrune]\nversion=1\n[Vue]\nzoom=@Variant(\\0\\0\\0\\x41)\n' >"$corpus/variant"
    printf '[Affichage]\nreferentiel=terr\narret_depart=1\nprojection=seule\n[Kestrune]\nversion=1\n' >"$corpus/affichage"
    sans_qt situation 70000 -timeout=10
    exit
fi
if [ "$cible" = lecon ]; then
    corpus="$sortie/corpus-lecon"
    mkdir -p "$corpus"
    cp data/lecons/*.kestrune-lecon "$corpus/"
    printf '[Kestrune]\nversion=1\n[Lecon]\ntitre=T\n[Etape 1]\nsituation=geo.kestrune\nquestion=?\nfigure=periode\n' >"$corpus/voisine"
    sans_qt lecon 70000 -timeout=10
    exit
fi
if [ "$cible" = fiche ]; then
    corpus="$sortie/corpus-fiche"
    mkdir -p "$corpus"
    printf 'question=0\nlectures=1,2,14\nlignes_resultats=7\npapier=letter\nsource=resultats\n' >"$corpus/choix"
    sans_qt fiche 4096
    exit
fi
if [ "$cible" = table ]; then
    corpus="$sortie/corpus-table"
    mkdir -p "$corpus"
    printf 'kestrune-resultats 1 3\n2\tGéostationnaire\t35785\t3.07\t0\t0\t90\t0\t0\t10\t3\t0\t86164\t1\t42165000\t0.0002\t35780000\t35790000\t86160\t1\t0\t86163.5\t\n' >"$corpus/ligne"
    sans_qt table 8192
    exit
fi
if [ "$cible" = balayage ]; then
    corpus="$sortie/corpus-balayage"
    mkdir -p "$corpus"
    printf '\x00altitude=200:36000:8' >"$corpus/lineaire"
    printf '\x01dt=0.1:10:5' >"$corpus/geometrique"
    sans_qt balayage 256
    exit
fi
mkdir -p "$sortie/corpus" "$sortie/corpus-cotes"
printf '7,9' > "$sortie/corpus/virgule"
printf '&H1F' > "$sortie/corpus/hexa"
printf ' 1 2 . 5 E-3' > "$sortie/corpus/blancs"
printf '1D400' > "$sortie/corpus/enorme"
printf '\x02\x04\x04\x00\x02\x02\x02\x02\x02\x02\x02\x02\x02' > "$sortie/corpus-cotes/deux"
clang++ "${options[@]}" -Imodel tools/fuzz/fuzz_nombres.cpp model/Nombres.cpp -o "$sortie/fuzz_nombres"
"$sortie/fuzz_nombres" -max_total_time="$secondes" -max_len=4096 "$sortie/corpus" 2>&1 | tail -5
clang++ "${options[@]}" -Icotes tools/fuzz/fuzz_cotes.cpp cotes/Cotes.cpp $(pkg-config --cflags --libs netcdf) \
    -o "$sortie/fuzz_cotes"
"$sortie/fuzz_cotes" -max_total_time="$secondes" -max_len=4096 "$sortie/corpus-cotes" 2>&1 | tail -5
