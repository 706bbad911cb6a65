# Shared by the kestrune-sim tests (sourced, not a test itself): $1 is the folder of the
# program's binaries, where kestrune-sim is built too.
set -u
SIM="${1:?folder of the kestrune binaries}/kestrune-sim"
export LANGUAGE=fr  # the program speaks French here, whatever the machine's locale
[ -x "$SIM" ] || { echo "no executable $SIM"; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
ECHECS=0

echec() {
    echo "FAIL: $*"
    ECHECS=$((ECHECS + 1))
}

# egal ACTUAL EXPECTED WHAT
egal() {
    [ "$1" = "$2" ] || echec "$3: expected '$2', got '$1'"
}

# Value of a summary key in a saved output: cle KEY FILE
cle() {
    sed -n "s/^$1: //p" "$2" | tail -n 1
}

# CSV rows of a saved output (the header and the summary left out).
lignes_csv() {
    head -n -8 "$1" | tail -n +2
}

# Width and height of a PNG file, from the IHDR chunk: "W H".
taille_png() {
    local octets
    octets=($(od -An -tu1 -j16 -N8 "$1"))
    echo "$(( (octets[0] << 24) | (octets[1] << 16) | (octets[2] << 8) | octets[3] )) $(( (octets[4] << 24) | (octets[5] << 16) | (octets[6] << 8) | octets[7] ))"
}

bilan_des_tests() {
    if [ "$ECHECS" -eq 0 ]; then
        echo "all passed"
        exit 0
    fi
    echo "$ECHECS failure(s)"
    exit 1
}
