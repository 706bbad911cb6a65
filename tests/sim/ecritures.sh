# Writes that fail: the PNG file is written whole or not at all (an earlier picture of that name
# is kept), a failure is told in one line on standard error with exit status 1, and the picture
# does not depend on standard output (a reader that stops early, a full output).
source "$(dirname "$0")/commun.bash"

# Runs the rest of the line with its standard output a pipe whose reader has already gone.
sans_lecteur() {
    python3 - "$@" <<'PY'
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
sys.exit(subprocess.call(sys.argv[1:], stdout=w))
PY
}

# A run long enough for its CSV rows to overflow any pipe's buffer (6000 rows).
ORBITE=(--altitude 400 --speed-rg 7.7 --duration 3000)

"$SIM" "${ORBITE[@]}" --png "$TMP/ancien.png" >/dev/null
cp "$TMP/ancien.png" "$TMP/temoin.png"

# Under a file-size limit smaller than the new picture (4 KiB; a 2000x2000 picture takes more).
(ulimit -f 4 && "$SIM" "${ORBITE[@]}" --size 2000x2000 --png "$TMP/ancien.png" >"$TMP/out" 2>"$TMP/err")
egal "$?" 1 "file-size limit: exit status"
egal "$(wc -l <"$TMP/err")" 1 "file-size limit: lines on standard error"
grep -qF -- "--png" "$TMP/err" || echec "file-size limit: $(cat "$TMP/err")"
cmp -s "$TMP/ancien.png" "$TMP/temoin.png" || echec "file-size limit: the earlier picture is lost"
egal "$(ls "$TMP" | grep -c -e '^ancien\.png.' -e '^kestrune\.')" 0 "file-size limit: a temporary file left behind"
egal "$(cle end "$TMP/out")" "duration" "file-size limit: the summary is printed"

# A device that is always full. It is written into, never replaced.
if [ -c /dev/full ]; then
    "$SIM" --altitude 40 --png /dev/full >"$TMP/out" 2>"$TMP/err"
    egal "$?" 1 "/dev/full: exit status"
    egal "$(wc -l <"$TMP/err")" 1 "/dev/full: lines on standard error"
    grep -qF "/dev/full" "$TMP/err" || echec "/dev/full: $(cat "$TMP/err")"
    [ -c /dev/full ] || echec "/dev/full is no longer a device"
fi

# Standard output closed by its reader: the picture is written all the same, the lost output is
# told on standard error.
sans_lecteur "$SIM" "${ORBITE[@]}" --csv --png "$TMP/tube.png" 2>"$TMP/err"
egal "$?" 1 "closed pipe: exit status"
egal "$(cat "$TMP/err")" "kestrune-sim: cannot write the standard output" "closed pipe: message"
cmp -s "$TMP/tube.png" "$TMP/temoin.png" || echec "closed pipe: the picture was not written"

# The same with a reader that takes the first line only.
"$SIM" "${ORBITE[@]}" --csv --png "$TMP/tete.png" 2>/dev/null | head -1 >"$TMP/out"
egal "$(cat "$TMP/out")" "$(sed -n 1p <("$SIM" --altitude 40 --csv))" "| head -1: the header"
cmp -s "$TMP/tete.png" "$TMP/temoin.png" || echec "| head -1: the picture was not written"

# Without a picture to write, a reader gone stops the run (a year of 0.1 s steps otherwise).
timeout 300 "$SIM" --case geostationnaire --duration 31622400 --dt 0.1 --csv 2>"$TMP/err" | head -1 >/dev/null
statuts=("${PIPESTATUS[@]}")
egal "${statuts[0]}" 1 "| head -1 without a picture: exit status (124: not stopped)"
egal "$(cat "$TMP/err")" "kestrune-sim: cannot write the standard output" "| head -1 without a picture: the line"

# Standard output full: the summary is lost and said so; the picture is still written.
"$SIM" "${ORBITE[@]}" --png "$TMP/plein.png" >/dev/full 2>"$TMP/err"
egal "$?" 1 "full output: exit status"
cmp -s "$TMP/plein.png" "$TMP/temoin.png" || echec "full output: the picture was not written"

# The usage text to an output that cannot take it.
for sortie in full pipe; do
    if [ "$sortie" = full ]; then
        "$SIM" --help >/dev/full 2>"$TMP/err"
    else
        sans_lecteur "$SIM" --help 2>"$TMP/err"
    fi
    egal "$?" 1 "--help to a $sortie output: exit status"
    egal "$(wc -l <"$TMP/err")" 1 "--help to a $sortie output: lines on standard error"
done

# Two outputs of one command on one file, or an output on the situation it reads, whatever the
# name (a path through ., a link, a link to a file not written yet): refused before running,
# the files as they were.
mkdir -p "$TMP/memes"
"$SIM" --case missile --write-situation "$TMP/memes/l.kestrune" >/dev/null
cp "$TMP/memes/l.kestrune" "$TMP/memes/l.avant"
ln -s x.png "$TMP/memes/lien.png"
while IFS='|' read -r quoi options; do
    eval "set -- $options"
    "$SIM" "$@" >/dev/null 2>"$TMP/err"
    egal "$?" 2 "$quoi: exit status"
    egal "$(wc -l <"$TMP/err")" 1 "$quoi: one line"
    [ -e "$TMP/memes/x.png" ] && echec "$quoi: x.png written"
    cmp -s "$TMP/memes/l.kestrune" "$TMP/memes/l.avant" || echec "$quoi: the lesson was changed"
done <<EOF2
--png and --map|--case missile --duration 10 --png "$TMP/memes/x.png" --map "$TMP/memes/x.png"
through .|--case missile --duration 10 --png "$TMP/memes/x.png" --map "$TMP/memes/./x.png"
a link to a file not written|--case missile --duration 10 --png "$TMP/memes/x.png" --map "$TMP/memes/lien.png"
--png on the situation read|--situation "$TMP/memes/l.kestrune" --duration 10 --png "$TMP/memes/l.kestrune"
--write-situation on the situation read|--situation "$TMP/memes/l.kestrune" --write-situation "$TMP/memes/l.kestrune"
EOF2

# A device is no file one output spoils for another: both to /dev/null are accepted.
"$SIM" --case missile --duration 10 --png /dev/null --map /dev/null >/dev/null 2>"$TMP/err"
egal "$?" 0 "--png and --map to /dev/null: exit status"

bilan_des_tests
