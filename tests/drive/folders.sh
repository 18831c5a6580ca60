#!/usr/bin/env bash
# A data folder that the game may not write in, that a file stands in the way of, or that another game has open, is
# named to the player in the game's own words and language, and the game ends cleanly; records that cannot be written
# are told as what they are.
#   tests/drive/folders.sh [FOLDER]      with the driver in DRIVER, or the release build's
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
driver=$(realpath "${DRIVER:-$here/../../build/release/bin/orvane-drive}")
work=${1:-$(mktemp -d)}
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
# As root, permissions stop nobody; an immutable folder does.
protect() { if ((EUID == 0)); then chattr +i "$1"; else chmod a-w "$1"; fi; }
unprotect() { if ((EUID == 0)); then chattr -i "$1"; else chmod u+w "$1"; fi; }
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
printf 'wait 20\n' >"$work/start.txt"
# refused WHAT FOLDER TOLD [OPTION...]: the game must not start on FOLDER, and must say TOLD.
refused() {
    local what=$1 folder=$2 told=$3 said
    shift 3
    if said=$("$driver" --data-dir "$folder" "$@" "$work/start.txt" 2>&1); then
        fail "the game started on $what"
    elif [[ $said != *"$told"* ]]; then
        fail "$what was told as: $said"
    fi
}

# A folder that cannot be made, in the device's language.
mkdir "$work/shut"
protect "$work/shut"
refused "a folder that it cannot make" "$work/shut/data" "게임이 $work/shut/data 폴더에 쓸 권한이 없어서" --language ko
unprotect "$work/shut"

# A file where the folder should be.
touch "$work/file"
refused "a folder below a file" "$work/file/data" \
    "Le jeu ne peut pas enregistrer ta progression dans $work/file/data, car il ne peut pas y créer" --language fr

# A folder that cannot be written, in the language chosen there before.
"$driver" --data-dir "$work/player" --language de "$work/start.txt" >/dev/null
protect "$work/player"
lock=$work/player/lock
rm -f "$lock" 2>/dev/null || { unprotect "$work/player"; rm -f "$lock"; protect "$work/player"; }
refused "a folder that it cannot write" "$work/player" "Das Spiel darf nicht in $work/player schreiben" --language ko
unprotect "$work/player"

# A folder that another game has open.
exec 3> >("$driver" --data-dir "$work/player" - >/dev/null 2>&1)
sleep 3
refused "a folder that another game has open" "$work/player" "Das Spiel ist schon geöffnet und verwendet $work/player."
rm -f "$work/player/lock"
refused "a folder that another game has open, its lock removed" "$work/player" \
    "Das Spiel ist schon geöffnet und verwendet $work/player."
exec 3>&-
wait

# Something else than a file in the place of the lock is set aside, and the game starts; a link leads nowhere outside.
for kind in folder link; do
    rm -rf "$work/player/lock" "$work/player/lock.damaged" "$work/outside"
    case $kind in
        folder) mkdir "$work/player/lock" && touch "$work/player/lock/inside" ;;
        link) ln -s "$work/outside" "$work/player/lock" ;;
    esac
    if ! "$driver" --data-dir "$work/player" "$work/start.txt" >/dev/null 2>"$work/lock.log"; then
        fail "a $kind in the place of the lock: $(grep -v '^\[' "$work/lock.log" | tail -1)"
    elif [[ ! -f $work/player/lock || -L $work/player/lock || ! ( -e $work/player/lock.damaged || -L $work/player/lock.damaged ) ]]; then
        fail "a $kind in the place of the lock was not set aside"
    fi
    [[ ! -e $work/outside ]] || fail "the lock was made outside the folder, through a link"
done

# Records in a folder that cannot be written: the player is told so, not to look at the free space.
records=$(find "$work/player" -maxdepth 1 -type d -regextype egrep -regex '.*/[0-9a-f]{64}' | head -1)
protect "$records"
printf 'until "Dein Fortschritt konnte nicht gespeichert werden. Das Spiel darf nicht in seinen Ordner schreiben." 40\n' \
    >"$work/save.txt"
"$driver" --data-dir "$work/player" "$work/save.txt" >/dev/null 2>"$work/save.log" ||
    fail "a save into a protected folder: $(grep -v '^\[' "$work/save.log" | tail -1)"
unprotect "$records"
exit $((failures > 0))
