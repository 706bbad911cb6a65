# Hostile lesson files and a failing system from the command line: small writes cut by a
# file-size limit or a full disk leave the old file byte for byte (status 1, one French line);
# names that are not UTF-8 are used as given; hostile files are refused in one French line, with
# no word from Qt; a comment outside the rule is bad usage.
source "$(dirname "$0")/commun.bash"

# A small picture over an earlier one, under a limit of 5 blocks of 1 KiB.
"$SIM" --case hypertour --png "$TMP/garde.png" >/dev/null
cp "$TMP/garde.png" "$TMP/temoin.png"
(
    ulimit -f 5
    "$SIM" --case missile --png "$TMP/garde.png" >"$TMP/out" 2>"$TMP/err"
    echo $? >"$TMP/statut"
)
egal "$(cat "$TMP/statut")" 1 "small PNG under ulimit -f 5: status"
cmp -s "$TMP/garde.png" "$TMP/temoin.png" || echec "small PNG: the earlier picture is lost"
egal "$(wc -l <"$TMP/err")" 1 "small PNG: lines on standard error"
grep -qF "dépasserait la taille permise" "$TMP/err" || echec "small PNG: $(cat "$TMP/err")"
egal "$(ls "$TMP" | grep -c -e '^garde\.png.' -e '^kestrune\.')" 0 "small PNG: a temporary file left behind"

# A lesson over an earlier one, under a limit of 1 KiB (the new lesson takes about 2).
printf '[Kestrune]\nversion=1\ncommentaire=ancienne\n' >"$TMP/lecon.kestrune"
cp "$TMP/lecon.kestrune" "$TMP/temoin.kestrune"
(
    ulimit -f 1
    "$SIM" --case missile --comment "$(printf '%1500s' x)" \
        --write-situation "$TMP/lecon.kestrune" 2>"$TMP/err"
    echo $? >"$TMP/statut"
)
egal "$(cat "$TMP/statut")" 1 "situation under ulimit -f 1: status"
cmp -s "$TMP/lecon.kestrune" "$TMP/temoin.kestrune" || echec "situation: the old lesson is lost"
grep -qF "Impossible d'enregistrer" "$TMP/err" || echec "situation: $(cat "$TMP/err")"

# A full disk: a tmpfs of 16 KiB filled to the last block (root only; skipped elsewhere).
mkdir "$TMP/disque"
if mount -t tmpfs -o size=16k tmpfs "$TMP/disque" 2>/dev/null; then
    cp "$TMP/temoin.kestrune" "$TMP/disque/lecon.kestrune"
    "$SIM" --case hypertour --size 60x40 --png "$TMP/disque/image.png" >/dev/null
    cp "$TMP/disque/image.png" "$TMP/image-temoin.png"
    dd if=/dev/zero of="$TMP/disque/plein" bs=512 2>/dev/null
    "$SIM" --case missile --write-situation "$TMP/disque/lecon.kestrune" 2>"$TMP/err"
    egal "$?" 1 "full disk, situation: status"
    grep -qF "le disque est plein" "$TMP/err" || echec "full disk, situation: $(cat "$TMP/err")"
    cmp -s "$TMP/disque/lecon.kestrune" "$TMP/temoin.kestrune" || echec "full disk: lesson lost"
    "$SIM" --case missile --png "$TMP/disque/image.png" >/dev/null 2>"$TMP/err"
    egal "$?" 1 "full disk, PNG: status"
    cmp -s "$TMP/disque/image.png" "$TMP/image-temoin.png" || echec "full disk: picture lost"
    egal "$(ls "$TMP/disque" | xargs)" "image.png lecon.kestrune plein" "full disk: files left"
    umount "$TMP/disque"
else
    echo "SKIP: no tmpfs can be mounted here (needs root)"
fi

# Names in Latin-1 bytes: written, read and drawn under those very names.
NOM=$(printf '%s/le\xe7on' "$TMP")
"$SIM" --altitude 400 --speed-rg 7.7 --write-situation "$NOM.kestrune" 2>"$TMP/err"
egal "$?|$(cat "$TMP/err")" "0|" "Latin-1 name: written"
[ -f "$NOM.kestrune" ] || echec "Latin-1 name: no file of that name"
"$SIM" --situation "$NOM.kestrune" --duration 600 --png "$NOM.png" >"$TMP/out" 2>"$TMP/err"
egal "$?|$(cat "$TMP/err")" "0|" "Latin-1 name: read and drawn"
egal "$(cle altitude_km "$TMP/out")" "$("$SIM" --altitude 400 --speed-rg 7.7 --duration 600 |
    sed -n 's/^altitude_km: //p')" "Latin-1 name: the file's situation flown"
[ -f "$NOM.png" ] || echec "Latin-1 name: no picture of that name"
egal "$(ls "$TMP" | grep -c $'\xef\xbf\xbd')" 0 "Latin-1 name: a file named with U+FFFD"

# Hostile files: status 2, one French line, no word from Qt.
V1='[Kestrune]\nversion=1\n'
ln -s boucle2 "$TMP/boucle1"
ln -s boucle1 "$TMP/boucle2"
HOSTILES=(
    "variant|$V1[Conditions]\naltitude_km=@Variant(\\\\0\\\\0\\\\0\\\\x41\\\\0\\\\0\\\\0\\\\0)\n|n'est pas un nombre"
    "rect|$V1[Vue]\nzoom=@Rect(0 0 100000 100000)\n|n'est pas un nombre"
    "invalid|$V1[Conditions]\npas_s=@Invalid()\n|n'est pas un nombre"
    "echappements|$V1[Conditions]\nlatitude_deg=\\\\x34\\\\x35\n|« \\x34\\x35 »"
    "balises|$V1[Affichage]\nmode=<img src=/dev/zero>\n|« <img src=/dev/zero> »"
    "latin1|${V1}commentaire=le\\347on\n|UTF-8"
)
for cas in "${HOSTILES[@]}"; do
    IFS='|' read -r nom texte raison <<<"$cas"
    printf "$texte" >"$TMP/$nom.kestrune"
    "$SIM" --situation "$TMP/$nom.kestrune" >"$TMP/out" 2>"$TMP/err"
    egal "$?" 2 "$nom: status"
    egal "$(wc -l <"$TMP/err")" 1 "$nom: one line"
    grep -qF -- "$raison" "$TMP/err" || echec "$nom: $(cat "$TMP/err")"
done
"$SIM" --situation "$TMP/boucle1" 2>"$TMP/err"
grep -qF "boucle de liens symboliques" "$TMP/err" || echec "symlink loop: $(cat "$TMP/err")"
"$SIM" --situation "$TMP/absent.kestrune" 2>"$TMP/err"
grep -qF "le fichier n'existe pas" "$TMP/err" || echec "missing file: $(cat "$TMP/err")"
grep -q "No such" "$TMP/err" && echec "missing file: an English reason"

# The comment's rule, on the command line as in the window and the files.
"$SIM" --comment "$(printf 'le\xe7on')" --write-situation "$TMP/c.kestrune" 2>"$TMP/err"
egal "$?" 2 "Latin-1 comment: status"
grep -qF "UTF-8" "$TMP/err" || echec "Latin-1 comment: $(cat "$TMP/err")"
"$SIM" --comment "$(printf '%4001s' x)" --write-situation "$TMP/c.kestrune" 2>"$TMP/err"
egal "$?" 2 "comment too long: status"
grep -qF "4001 caractères" "$TMP/err" || echec "comment too long: $(cat "$TMP/err")"
"$SIM" --comment "<h1>$(printf '%3990s' x)</h1>" --write-situation "$TMP/c.kestrune"
"$SIM" --situation "$TMP/c.kestrune" --write-situation "$TMP/d.kestrune"
cmp -s "$TMP/c.kestrune" "$TMP/d.kestrune" || echec "a long comment does not read back whole"
[ -e "$TMP/c.kestrune" ] || echec "the longest comment allowed was refused"

bilan_des_tests
