# Lesson files from the command line: --write-situation writes the situation its options describe,
# --situation flies it as those options would; options act in the order given; a bad file is a
# bad usage; a file that cannot be written leaves the old one whole.
source "$(dirname "$0")/commun.bash"

# The same run, to the last digit of every row: the file against the options it came from.
CAS=(
    "--case missile --azimuth 60"
    "--case mise-a-poste --duration 20000"
    "--altitude 400 --speed-rg 7.7 --latitude 12.5 --dt 1.3 --stop-at-departure --zoom 1.5 --duration 20000"
    "--case hypertour --trace --frame geo --rotation"
)
for cas in "${CAS[@]}"; do
    read -ra options <<<"$cas"
    duree=$(grep -o -- '--duration [0-9]*' <<<"$cas")
    read -ra situation <<<"${cas/$duree/}"  # a lesson file keeps no duration
    "$SIM" "${situation[@]}" --write-situation "$TMP/lecon.kestrune" >"$TMP/rien" 2>&1
    egal "$?|$(cat "$TMP/rien")" "0|" "$cas: written, nothing printed"
    "$SIM" "${options[@]}" --csv --every 7 >"$TMP/options"
    "$SIM" --situation "$TMP/lecon.kestrune" $duree --csv --every 7 >"$TMP/fichier"
    cmp -s "$TMP/options" "$TMP/fichier" || echec "$cas: the file's run differs from the options'"
done

# Options after the file change it; options before it are replaced by it; --case after it gives
# the case's conditions again.
"$SIM" --case missile --write-situation "$TMP/missile.kestrune"
"$SIM" --situation "$TMP/missile.kestrune" --altitude 500 --csv --every 50 >"$TMP/a"
"$SIM" --case missile --altitude 500 --csv --every 50 >"$TMP/b"
cmp -s "$TMP/a" "$TMP/b" || echec "an option after --situation changes its value"
"$SIM" --altitude 500 --situation "$TMP/missile.kestrune" --csv --every 50 >"$TMP/a"
"$SIM" --case missile --csv --every 50 >"$TMP/b"
cmp -s "$TMP/a" "$TMP/b" || echec "the file replaces an option before it"
"$SIM" --situation "$TMP/lecon.kestrune" --case missile --csv --every 50 >"$TMP/a"
cmp -s "$TMP/a" "$TMP/b" || echec "--case after --situation gives the case's conditions"

# The file holds the whole situation, the comment with it.
"$SIM" --case tir-vertical --comment "Tir vertical, 2nde B" --write-situation "$TMP/t.kestrune"
grep -q '^altitude_km=40$' "$TMP/t.kestrune" || echec "the case's altitude in the file"
grep -q '^vitesse_rt_kms=8$' "$TMP/t.kestrune" || echec "the case's speed in the file"
grep -q '^commentaire="Tir vertical, 2nde B"$' "$TMP/t.kestrune" || echec "the comment in the file"
grep -q '^version=1$' "$TMP/t.kestrune" || echec "the format's version"

# Bad usage: status 2, one line naming the option, nothing written or run.
printf '[Kestrune]\nversion=9\n' >"$TMP/neuf.kestrune"
printf '\0\1\2binaire' >"$TMP/binaire.kestrune"
MAUVAIS=(
    "--situation|--situation $TMP/absent.kestrune"
    "--situation|--situation $TMP/neuf.kestrune"
    "--situation|--situation $TMP/binaire.kestrune"
    "--situation|--situation"
    "--write-situation|--write-situation $TMP/absent/lecon.kestrune"
    "--write-situation|--write-situation $TMP/w.kestrune --csv"
    "--write-situation|--write-situation $TMP/w.kestrune --png $TMP/w.png"
    "--write-situation|--write-situation $TMP/w.kestrune --duration 100"
    "--write-situation|--orbit --write-situation $TMP/w.kestrune"
    "--comment|--comment Cours --case missile"
)
for cas in "${MAUVAIS[@]}"; do
    IFS='|' read -r attendu arguments <<<"$cas"
    read -ra args <<<"$arguments"
    "$SIM" "${args[@]}" >"$TMP/out" 2>"$TMP/err"
    egal "$?" 2 "$arguments: status"
    egal "$(wc -l <"$TMP/err")" 1 "$arguments: one line"
    grep -q -- "$attendu" "$TMP/err" || echec "$arguments: names $attendu: $(cat "$TMP/err")"
    [ -s "$TMP/out" ] && echec "$arguments: something on standard output"
done
[ -e "$TMP/w.kestrune" ] && echec "a refused --write-situation wrote its file"
grep -q "plus récente" <("$SIM" --situation "$TMP/neuf.kestrune" 2>&1) || echec "newer version told"

# A full disk (files limited to 1 KiB, a comment of 3 KiB): status 1, the old file kept.
echo ancien >"$TMP/plein.kestrune"
(
    ulimit -f 1
    trap '' XFSZ
    "$SIM" --comment "$(printf '%3000s' x)" --write-situation "$TMP/plein.kestrune" 2>"$TMP/err"
    echo $? >"$TMP/statut"
)
egal "$(cat "$TMP/statut")" 1 "full disk: status"
egal "$(cat "$TMP/plein.kestrune")" ancien "full disk: the old file kept"
grep -q "Impossible d'enregistrer" "$TMP/err" || echec "full disk: the message"

"$SIM" --help | grep -q -- "--situation FILE" || echec "--help tells --situation"
"$SIM" --help | grep -q -- "order given" || echec "--help tells the order of the options"

bilan_des_tests
