# The CSV output: the header, one row every N steps and always the last step, numbers with a
# point in full precision, the message where it changed, the summary after the rows.
source "$(dirname "$0")/commun.bash"

ENTETE="t_s,x_m,y_m,z_m,vx_ms,vy_ms,vz_ms,altitude,speed_rg,speed_rt,message"

# The fall from 40 km: 64 steps of 0.5 s. Each case: --every | t_s of the rows.
CAS=(
    "1|$(seq -f %g -s ' ' 0.5 0.5 32)"
    "10|5 10 15 20 25 30 32"
    "64|32"
    "63|31.5 32"
    "1000|32"
)
for cas in "${CAS[@]}"; do
    IFS='|' read -r tous attendus <<<"$cas"
    "$SIM" --altitude 40 --csv --every "$tous" >"$TMP/out"
    egal "$(head -n 1 "$TMP/out")" "$ENTETE" "--every $tous: header"
    egal "$(lignes_csv "$TMP/out" | cut -d, -f1 | tr '\n' ' ')" "$attendus " "--every $tous: rows"
    egal "$(tail -n 8 "$TMP/out" | head -n 1)" "end: impact" "--every $tous: summary after the rows"
done

# Every row has its eleven fields; the last one holds the summary's readouts.
"$SIM" --altitude 40 --csv >"$TMP/out"
egal "$(lignes_csv "$TMP/out" | awk -F, 'NF != 11' | wc -l)" 0 "rows of eleven fields"
derniere=$(lignes_csv "$TMP/out" | tail -n 1)
egal "$(echo "$derniere" | cut -d, -f8-10)" \
    "$(cle altitude_km "$TMP/out"),$(cle speed_rg_kms "$TMP/out"),$(cle speed_rt_kms "$TMP/out")" \
    "last row's readouts"
# Straight down from (RT + 40 km, 0, 0): after the first step x is just below 6 420 000 m,
# given to 17 significant digits.
premiere=$(lignes_csv "$TMP/out" | head -n 1)
x=$(echo "$premiere" | cut -d, -f2)
[[ "$x" =~ ^641999[0-9]\.[0-9]{10}$ ]] || echec "first x in full precision: $x"
egal "$(echo "$premiere" | cut -d, -f3,4,6,7)" "0,0,0,0" "first row: a fall along the first axis"

# The message column: the case's text on the first row, then only where it changes.
"$SIM" --case missile --csv --every 100 >"$TMP/out"
egal "$(lignes_csv "$TMP/out" | head -n 1 | cut -d, -f11)" "Missile" "first row's message"
egal "$(lignes_csv "$TMP/out" | tail -n +2 | cut -d, -f11 | sort -u | tr -d '\n')" "" \
    "message on later rows"
[ -n "$(lignes_csv "$TMP/out" | sed -n 2p | cut -d, -f10)" ] || echec "terrestrial speed readout"

# The positioning case names its phases as they come, each once.
"$SIM" --case mise-a-poste --csv --every 20 --duration 300000 >"$TMP/out"
egal "$(lignes_csv "$TMP/out" | cut -d, -f11 | grep -v '^$' | tr '\n' '/')" \
    "Orbite basse : Altitude 200 km/Orbite de transfert GTO/Manoeuvre d'apogée 1/Manoeuvre d'apogée 2/Manoeuvre d'apogée 3/Mise à poste du satellite/" \
    "phases of the positioning"

# Without --csv, only the summary.
"$SIM" --altitude 40 >"$TMP/out"
egal "$(wc -l <"$TMP/out")" 8 "summary only"

# Standard output that cannot be written (a full device): status 1, not a silent loss.
if [ -w /dev/full ]; then
    "$SIM" --altitude 40 --csv >/dev/full 2>"$TMP/err"
    egal "$?" 1 "output on a full device: exit status"
fi

# --csv-fr: the same rows for a French spreadsheet, French headers with their units.
"$SIM" --case missile --duration 30 --every 20 --orbit --csv >"$TMP/point"
"$SIM" --case missile --duration 30 --every 20 --orbit --csv-fr >"$TMP/fr"
egal "$(head -c 3 "$TMP/fr" | od -An -tx1 | tr -d ' ')" "efbbbf" "--csv-fr: the UTF-8 mark first"
egal "$(head -c 3 "$TMP/point" | od -An -tx1 | tr -d ' ')" "745f73" "--csv: no mark"
egal "$(head -n 1 "$TMP/fr" | tail -c +4 | cut -d';' -f1-3,8,12)" \
    "t (s);x (m);y (m);Altitude (km);Demi-grand axe (km)" "--csv-fr: French headers"
egal "$(sed -n 2p "$TMP/fr" | cut -d';' -f1,8)" "$(sed -n 2p "$TMP/point" | cut -d, -f1,8 | tr , ';')" \
    "--csv-fr: the same first and eighth fields"
egal "$(sed -n 2p "$TMP/fr" | cut -d';' -f2 | tr , .)" "$(sed -n 2p "$TMP/point" | cut -d, -f2)" \
    "--csv-fr: a decimal comma"
egal "$(wc -l <"$TMP/fr")" "$(wc -l <"$TMP/point")" "--csv-fr: as many lines"
"$SIM" --csv --csv-fr --altitude 40 >/dev/null 2>&1
egal "$?" 2 "--csv and --csv-fr together refused"

bilan_des_tests
