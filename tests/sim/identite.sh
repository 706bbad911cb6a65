# The output of kestrune-sim, byte for byte, for a table of runs: every preset case, a row every
# 1, 7 and 1000 steps, with and without --orbit, runs ended by their duration, an impact and a
# return to the departure point. identite.sums holds the SHA-256 of each output with its
# options; with KESTRUNE_REECRIRE=1 the table is written again from the program as it is (only
# for a change of the output that is meant).
source "$(dirname "$0")/commun.bash"
TABLE="$(dirname "$0")/identite.sums"

# Each case: the options of one run (split on blanks), then the steps of that duration.
declare -A DUREES=(
    [geostationnaire]=5000 [mise-a-poste]=6000 [geosynchrone]=5000 [heliosynchrone]=1500
    [tir-vertical]=1500 [orbite-est]=1500 [orbite-ouest]=1500 [missile]=1500 [hypertour]=1500
)
CAS=()
for nom in geostationnaire mise-a-poste geosynchrone heliosynchrone tir-vertical orbite-est \
    orbite-ouest missile hypertour; do
    for tous in 1 7 1000; do
        for orbite in "" " --orbit"; do
            CAS+=("--case $nom --duration ${DUREES[$nom]} --csv --every $tous$orbite")
        done
    done
done
CAS+=(
    "--case orbite-ouest --duration 3000 --csv --every 1000 --orbit"
    "--case hypertour --csv --every 7"
    "--case missile --csv --every 1000 --orbit"
    "--altitude 40 --csv --every 7 --orbit"
    "--case geostationnaire --stop-at-departure --zoom 1.5 --csv --every 1000 --orbit"
    "--case mise-a-poste --duration 300000 --csv --every 1000"
    "--case tir-vertical --speed-rt 11.2 --duration 3000 --csv --every 13 --orbit"
    "--case orbite-est --duration 1500"
    "--case heliosynchrone --duration 1500 --orbit"
)

empreinte() {
    # shellcheck disable=SC2086
    "$SIM" $1 | sha256sum | cut -d' ' -f1
}

if [ "${KESTRUNE_REECRIRE:-0}" = 1 ]; then
    for options in "${CAS[@]}"; do
        echo "$(empreinte "$options")  $options"
    done >"$TABLE"
    echo "written: $TABLE"
    exit 0
fi

egal "$(wc -l <"$TABLE")" "${#CAS[@]}" "runs in the table"
for options in "${CAS[@]}"; do
    attendue=$(awk -v o="$options" 'substr($0, 67) == o { print $1 }' "$TABLE")
    egal "$(empreinte "$options")" "$attendue" "output of kestrune-sim $options"
done

bilan_des_tests
