# Bad command lines: status 2, one line on standard error naming the option, nothing on standard
# output, no PNG file; --help: the usage on standard output, status 0.
source "$(dirname "$0")/commun.bash"

# Each case: the text the error line must hold | the arguments.
CAS=(
    "--bogus|--bogus"
    "--altitude|--altitude abc"
    "--altitude|--altitude 39.9"
    "--altitude|--altitude 40001"
    "--altitude|--altitude 1e3x"
    "--altitude|--altitude ' 400'"
    "--altitude|--altitude ''"
    "--altitude|--altitude nan"
    "--altitude|--altitude 0x100"
    "--altitude|--altitude"
    "--altitude|--altitude 400 --altitude 500"
    "--speed-rg|--speed-rg 15.01"
    "--speed-rt|--speed-rt -1"
    "--speed-rt|--speed-rg 7 --speed-rt 7"
    "--latitude|--latitude 91"
    "--azimuth|--azimuth -181"
    "--angle|--angle 90.5"
    "--angle|--angle 45,5"
    "--dt|--dt 0.05"
    "--dt|--dt 0.25"
    "--dt|--dt 10.1"
    "--dt|--dt 0"
    "--frame|--frame moon"
    "--case|--case lune"
    "--case|--case"
    "--trace|--marker --trace"
    "--marker|--marker=1"
    "--stop-at-departure|--stop-at-departure --frame terr"
    "--stop-at-departure|--case missile --stop-at-departure"
    "--size|--size 100"
    "--size|--size 0x100"
    "--size|--size 100x"
    "--size|--size 9000x100"
    "--size|--size 10.5x100"
    "--every|--every 0"
    "--every|--every 2.5"
    "--every|--every -1"
    "--duration|--duration 0"
    "--duration|--duration inf"
    "--duration|--duration=abc"
    "--duration|--duration 1e12"
    "--duration|--duration 31622400.5"
    "--zoom|--zoom 0.2"
    "--zoom|--zoom 5.5"
    "extra|extra"
)

for cas in "${CAS[@]}"; do
    attendu="${cas%%|*}"
    eval "args=(${cas#*|})"
    rm -f "$TMP/image.png"
    "$SIM" --png "$TMP/image.png" --csv "${args[@]}" >"$TMP/out" 2>"$TMP/err"
    statut=$?
    quoi="kestrune-sim ${cas#*|}"
    egal "$statut" 2 "$quoi: exit status"
    [ -s "$TMP/out" ] && echec "$quoi: wrote on standard output"
    egal "$(wc -l <"$TMP/err")" 1 "$quoi: lines on standard error"
    grep -qF -- "$attendu" "$TMP/err" || echec "$quoi: error line does not name $attendu: $(cat "$TMP/err")"
    [ -e "$TMP/image.png" ] && echec "$quoi: wrote the PNG file"
done

# The PNG option itself without its file name.
"$SIM" --csv --png >"$TMP/out" 2>"$TMP/err"
egal "$?" 2 "--png without a value: exit status"
grep -qF -- "--png" "$TMP/err" || echec "--png without a value: $(cat "$TMP/err")"

# The next option is not taken for the PNG's file name; a folder that does not exist is refused.
for args in "--duration 10 --png --csv" "--duration 10 --png /nonexistent-folder/x.png" \
    "--duration 10 --every 3" "--duration 10 --size 10x10"; do
    (cd "$TMP" && "$SIM" $args >"$TMP/out" 2>"$TMP/err")
    egal "$?" 2 "kestrune-sim $args: exit status"
    [ -s "$TMP/out" ] && echec "kestrune-sim $args: wrote on standard output"
    [ -e "$TMP/--csv" ] && echec "kestrune-sim $args: wrote a file named --csv"
done

# The bounds themselves are accepted.
for args in "--altitude 40 --duration 1" "--altitude 40000 --duration 1" "--speed-rg 15 --duration 1" \
    "--speed-rt 0 --duration 1" "--latitude -90 --azimuth 180 --angle -90 --duration 1" \
    "--latitude 90 --azimuth -180 --angle 90 --duration 1" "--dt 0.1 --duration 1" \
    "--dt 10 --duration 10" "--dt 0.3 --duration 1" "--altitude=500 --duration=1e1" \
    "--zoom 0.25 --duration 1" "--zoom 5 --duration 1" "--altitude 40 --duration 31622400"; do
    "$SIM" $args >"$TMP/out" 2>"$TMP/err"
    egal "$?" 0 "kestrune-sim $args: exit status"
    [ -s "$TMP/err" ] && echec "kestrune-sim $args: $(cat "$TMP/err")"
done

"$SIM" --altitude 40 --help >"$TMP/out" 2>"$TMP/err"
egal "$?" 0 "--help: exit status"
grep -q "^Usage: kestrune-sim" "$TMP/out" || echec "--help: no usage line"
for mot in --case --altitude --speed-rg --speed-rt --latitude --azimuth --angle --dt --frame \
    --marker --trace --rotation --stop-at-departure --duration --csv --every --png --size \
    hypertour mise-a-poste "end: impact|depart|duration" time_s; do
    grep -qF -- "$mot" "$TMP/out" || echec "--help does not mention $mot"
done

bilan_des_tests
