# Sweeps: the same rows, byte for byte, whatever the number of jobs; one header and one row per
# run in the order of the sweep, nothing on standard error when it is not a terminal; the
# options a sweep refuses are bad usage.
source "$(dirname "$0")/commun.bash"

BALAYAGE=(--sweep-log altitude=200:20000:3 --sweep latitude=0:60:3 --circular --duration 20000)
for jobs in 1 2 4; do
    "$SIM" "${BALAYAGE[@]}" --jobs "$jobs" >"$TMP/jobs$jobs" 2>"$TMP/err$jobs"
    egal "$?" 0 "--jobs $jobs: status"
    egal "$(wc -c <"$TMP/err$jobs")" 0 "--jobs $jobs: bytes on standard error"
done
cmp -s "$TMP/jobs1" "$TMP/jobs2" || echec "--jobs 1 and 2 differ"
cmp -s "$TMP/jobs1" "$TMP/jobs4" || echec "--jobs 1 and 4 differ"
egal "$(wc -l <"$TMP/jobs1")" 10 "header and nine rows"
egal "$(head -n 1 "$TMP/jobs1" | cut -d, -f1-3)" "N°,Cas,Altitude (km)" "header"
egal "$(tail -n +2 "$TMP/jobs1" | cut -d, -f1,3,6 | tr '\n' ' ')" \
    "1,200,0 2,200,30 3,200,60 4,2000,0 5,2000,30 6,2000,60 7,20000,0 8,20000,30 9,20000,60 " \
    "rows in the order of the sweep"

# The default number of jobs gives the same rows too.
"$SIM" "${BALAYAGE[@]}" >"$TMP/defaut" 2>/dev/null
cmp -s "$TMP/jobs1" "$TMP/defaut" || echec "default --jobs differs"

# COUNT 1: one run, the one the options describe.
"$SIM" --sweep angle=45:45:1 --case missile >"$TMP/un"
egal "$(tail -n +2 "$TMP/un" | cut -d, -f2,8,11)" "Missile Balistique,45,Impact" "one run"
# The French spreadsheet's form: its mark, ';' and the decimal comma, the same run.
"$SIM" --sweep angle=45:45:1 --case missile --csv-fr >"$TMP/fr"
egal "$(head -c 3 "$TMP/fr" | od -An -tx1 | tr -d ' ')" "efbbbf" "--csv-fr: the UTF-8 mark"
egal "$(tail -n +2 "$TMP/fr" | cut -d';' -f2,8,11)" "Missile Balistique;45;Impact" "--csv-fr: one run"
egal "$(tail -n +2 "$TMP/fr" | cut -d';' -f12 | tr -d '0-9')" "," "--csv-fr: a decimal comma"

for refus in "--csv" "--png $TMP/x.png" "--orbit" "--map $TMP/x.png" "--jobs 0" \
    "--circular --sweep speed-rg=1:2:2"; do
    # shellcheck disable=SC2086
    "$SIM" --sweep altitude=200:400:2 $refus >"$TMP/out" 2>"$TMP/err"
    egal "$?" 2 "--sweep with $refus: status"
    egal "$(wc -c <"$TMP/out")" 0 "--sweep with $refus: standard output"
    egal "$(wc -l <"$TMP/err")" 1 "--sweep with $refus: lines on standard error"
done
for refus in "--sweep altitude=10:400:2" "--sweep-log angle=-10:10:3" "--sweep altitude=1:2" \
    "--circular" "--jobs 2"; do
    # shellcheck disable=SC2086
    "$SIM" $refus >"$TMP/out" 2>"$TMP/err"
    egal "$?" 2 "$refus: status"
done

# A time step series off the grid is refused as --dt refuses it, never flown rounded.
"$SIM" --sweep dt=0.1:0.14:5 --duration 10 >"$TMP/out" 2>"$TMP/err"
egal "$?" 2 "dt off the grid: exit status"
egal "$(wc -l <"$TMP/err")" 1 "dt off the grid: one line"
egal "$(wc -c <"$TMP/out")" 0 "dt off the grid: no row"
"$SIM" --sweep dt=0.1:0.5:5 --duration 10 | cut -d, -f10 | tail -n +2 | tr '\n' ' ' >"$TMP/out"
egal "$(cat "$TMP/out")" "0.1 0.2 0.3 0.4 0.5 " "dt on the grid: the steps flown"

# Rows printed as they are done: SIGTERM after two rows keeps the header and the rows done, each
# one of the whole sweep's, and the program ends by the signal with one line on standard error.
LONGS=(--sweep altitude=200:2000:20 --circular --duration 2000000 --jobs 1)
"$SIM" "${LONGS[@]}" >"$TMP/long" 2>"$TMP/err" &
pid=$!
for _ in $(seq 600); do
    [ "$(wc -l <"$TMP/long")" -ge 3 ] && break
    sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
egal "$?" 143 "SIGTERM: ended by the signal"
grep -q "interrupted after [0-9]* of 20 runs" "$TMP/err" || echec "SIGTERM: no line said so: $(cat "$TMP/err")"
faites=$(($(wc -l <"$TMP/long") - 1))
[ "$faites" -ge 2 ] && [ "$faites" -lt 20 ] || echec "SIGTERM: $faites rows kept"
"$SIM" --sweep altitude=200:2000:20 --circular --duration 20 --jobs 1 >"$TMP/court"
egal "$(cut -d, -f1,3 "$TMP/long" | tr '\n' ' ')" "$(head -n $((faites + 1)) "$TMP/court" | cut -d, -f1,3 | tr '\n' ' ')" \
    "SIGTERM: the rows kept are the first ones"

# A reader that stops stops the sweep (it would fly for about an hour otherwise).
timeout 300 "$SIM" --sweep altitude=200:2000:1000 --circular --duration 2000000 2>"$TMP/err" | head -n 2 >/dev/null
statuts=("${PIPESTATUS[@]}")
egal "${statuts[0]}" 1 "| head -2: exit status (124: not stopped)"
egal "$(cat "$TMP/err")" "kestrune-sim: cannot write the standard output" "| head -2: the line"

# The total work is bounded before any run; --long-sweep goes past the bound, and goes with a sweep.
"$SIM" --sweep-log altitude=200:36000:2000 --duration 31622400 --dt 0.1 >"$TMP/out" 2>"$TMP/err"
egal "$?" 2 "a sweep of months: refused"
grep -q -- "--long-sweep" "$TMP/err" || echec "a sweep of months: the flag not named"
egal "$(wc -c <"$TMP/out")" 0 "a sweep of months: nothing run"
"$SIM" --long-sweep --case missile >"$TMP/out" 2>"$TMP/err"
egal "$?" 2 "--long-sweep alone: refused"
"$SIM" --sweep angle=45:45:1 --case missile --long-sweep >"$TMP/out"
egal "$(wc -l <"$TMP/out")" 2 "--long-sweep on a short sweep: flown"

bilan_des_tests
