#!/usr/bin/env bash
# A data folder that the game may not write in, that a file stands in the way of, or that another game has open, is
# named to the player in the game's own words and language, and the game ends cleanly; records that cannot be written,
# in a protected folder, past the limit of a file's size or on a full disk, are told as what they are, once, and are
# written when they can be again.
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
# refused WHAT FOLDER TOLD [OPTION...]: the game must not start on FOLDER, and must say TOLD at once: within `patience`
# seconds, 30 unless it is set.
refused() {
    local what=$1 folder=$2 told=$3 said status=0
    shift 3
    said=$(timeout "${patience:-30}" "$driver" --data-dir "$folder" "$@" "$work/start.txt" 2>&1) || status=$?
    if ((status == 0)); then
        fail "the game started on $what"
    elif ((status == 124)); then
        fail "the game was still starting on $what after ${patience:-30} seconds"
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

# A path through a link leads where the system takes it: a data folder that is a link is the folder it leads to, and
# one up from a link is in that folder's parent. The game plays there, and leaves nothing unfinished.
mkdir -p "$work/far/inner" "$work/near"
ln -s "$work/far/inner" "$work/near/link"
for path in near/link:inner near/link/../linked:linked; do
    if ! (cd "$work" && "$driver" --data-dir "${path%:*}" "$work/start.txt" >/dev/null 2>"$work/linked.log"); then
        fail "the data folder ${path%:*}: $(grep -v '^\[' "$work/linked.log" | tail -1)"
    elif [[ ! -s $work/far/${path#*:}/device-id || -e $work/near/linked || ! -L $work/near/link ]]; then
        fail "the data folder ${path%:*} is not $work/far/${path#*:}"
    elif [[ -n $(find "$work/far" -name '*.unfinished') ]]; then
        fail "the data folder ${path%:*}: the game left $(find "$work/far" -name '*.unfinished')"
    fi
done

# A folder that cannot be written, in the language chosen there before: with its lock, which the game has made before
# and can open, and without.
"$driver" --data-dir "$work/player" --language de "$work/start.txt" >/dev/null
lock=$work/player/lock
for with in lock "no lock"; do
    [[ $with == lock ]] || rm -f "$lock"
    protect "$work/player"
    refused "a folder that it cannot write, with $with" "$work/player" "Das Spiel darf nicht in $work/player schreiben" \
        --language ko
    unprotect "$work/player"
done

# A folder that another game has open.
exec 3> >("$driver" --data-dir "$work/player" - >/dev/null 2>&1)
sleep 3
refused "a folder that another game has open" "$work/player" "Das Spiel ist schon geöffnet und verwendet $work/player."
rm -f "$work/player/lock"
refused "a folder that another game has open, its lock removed" "$work/player" \
    "Das Spiel ist schon geöffnet und verwendet $work/player."
# Preferences that are not a file are not read, and the refusal is in the device's language: a pipe would hold the start
# for ever, and a device would fill the memory (hence the short wait).
mv "$work/player/preferences.json" "$work/preferences.json"
for kind in pipe device; do
    case $kind in
        pipe) mkfifo "$work/player/preferences.json" ;;
        device) ln -s /dev/zero "$work/player/preferences.json" ;;
    esac
    patience=5 refused "a folder that another game has open, a $kind for its preferences" "$work/player" \
        "게임이 이미 실행 중이고 $work/player 폴더를 쓰고 있어요." --language ko
    rm "$work/player/preferences.json"
done
mv "$work/preferences.json" "$work/player/preferences.json"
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

# removed WHAT ITEM CHANGE COMMAND...: a data folder removed while the game runs, after which the COMMANDs change the
# player's ITEM by CHANGE: the next start is the same player, with all that was earned.
printf 'include %s\nset stage 17\ngive 500 800\ngive 6010 21\nwait 3\n' "$here/../journeys/steps/reach-lobby.txt" \
    >"$work/earn.txt"
printf 'until UIHome 30\nstate\n' >"$work/look.txt"
removed() {
    local what=$1 item=$2 change=$3 id before after file owner game=("$driver")
    shift 3
    # WINDOW set: the game is played in a window, whose frames the player watches (see the linked folders below).
    [[ -z ${WINDOW:-} ]] ||
        game=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a "$driver" --window)
    rm -rf "$work/gone"
    "$driver" --data-dir "$work/gone" "$work/earn.txt" >/dev/null
    id=$(cat "$work/gone/device-id")
    coproc GAME { exec "${game[@]}" --data-dir "$work/gone" - 2>"$work/gone.log"; }
    printf 'until UIHome 30\nstate\n' >&"${GAME[1]}"
    before=$(grep -m1 '^{"scene"' <&"${GAME[0]}")
    rm -rf "$work/gone"
    printf '%s\n' "$@" 'wait 3' >&"${GAME[1]}"
    eval "exec ${GAME[1]}>&-"
    wait "$GAME_PID" || fail "$what, the folder removed: $(grep -v '^\[' "$work/gone.log" | tail -1)"
    owner=$work/gone/$(printf %s "$id" | sha256sum | cut -c1-64)/owner
    for file in device-id device-id.copy account account.copy; do
        [[ -s $work/gone/$file ]] || fail "$what: the folder came back without $file"
    done
    [[ $(cat "$owner" 2>/dev/null) == "$id" ]] || fail "$what: the records came back without their owner"
    after=$("$driver" --data-dir "$work/gone" "$work/look.txt" 2>"$work/gone.log" | grep '^{"scene"') ||
        fail "$what: the start after the folder was removed: $(grep -v '^\[' "$work/gone.log" | tail -1)"
    amount() { grep -o "\"$item\":[0-9]*" <<<"$1" | cut -d: -f2; }
    if [[ $after != *'"stageLevel":17,'* || -z $(amount "$before") ||
        $(amount "$after") != $(($(amount "$before") + change)) ]]; then
        fail "$what after the folder was removed: the game started with $after, not from $before and $change of $item"
    fi
    [[ $(cat "$work/gone/device-id" 2>/dev/null) == "$id" ]] || fail "$what: after the folder was removed, the device is another"
}
removed "coins given" 500 100 'give 500 100'
# In a window a save first gets its folder ready to write, and must leave a folder that is gone for the save to find so.
WINDOW=1 removed "coins given in a window" 500 100 'give 500 100'
# A card game bought with stars saves its prize with the shell's record alone.
cards=('wait 4' 'tap CardmatchBanner' 'until Panel_ContentGuideCardMatching' 'wait 7' back
    'gone Panel_ContentGuideCardMatching')
for card in '230 830' '540 830' '850 830' '230 1220' '540 1220' '850 1220' '230 1610'; do
    cards+=('wait 1' "drag $card $card")
done
removed "a card game" 6010 -10 "${cards[@]}" 'until Panel_Reward'

# A record folder that is no folder at a start: the link that a player made after moving it to another disk, or a file,
# a pipe or a device in its place. The game plays on what it showed, read through the link or from the cloud's copy,
# and keeps a stage won through the play button in a folder of its own there; nothing is written where the link leads.
"$driver" --data-dir "$work/moved" "$work/earn.txt" >/dev/null 2>&1
# A start puts the records' cloud copies up.
printf 'until UIHome 30\nwait 5\n' >"$work/upload.txt"
"$driver" --data-dir "$work/moved" "$work/upload.txt" >/dev/null 2>&1
printf 'until UIHome 30\nstate\nplay stage\nautoplay\nuntil "Level 17 cleared" 30\ntap btnOkay\nwait 5\nstate\n' \
    >"$work/win.txt"
fingerprint() { (cd "$1" && find . | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }
progress() { grep -o '"stageLevel":[0-9]*\|"500":[0-9]*\|"6010":[0-9]*' | tr '\n' ' '; }
kinds=(link file pipe)
((EUID != 0)) || kinds+=(device)
for kind in "${kinds[@]}"; do
    rm -rf "$work/case" "$work/elsewhere"
    cp -a "$work/moved" "$work/case"
    records=$(find "$work/case" -maxdepth 1 -type d -regextype egrep -regex '.*/[0-9a-f]{64}')
    case $kind in
        link) mv "$records" "$work/elsewhere" && ln -s "$work/elsewhere" "$records" ;;
        file) rm -r "$records" && echo "not a folder" >"$records" ;;
        pipe) rm -r "$records" && mkfifo "$records" ;;
        device) rm -r "$records" && mknod "$records" c 1 5 ;;
    esac
    [[ ! -d $work/elsewhere ]] || before=$(fingerprint "$work/elsewhere")
    if ! played=$(timeout 300 "$driver" --data-dir "$work/case" "$work/win.txt" 2>"$work/case.log" | grep '^{"scene"'); then
        fail "a record folder that is a $kind: $(grep -v '^\[' "$work/case.log" | tail -1)"
        continue
    fi
    start=$(head -1 <<<"$played" | progress) won=$(tail -1 <<<"$played" | progress)
    [[ $start == '"stageLevel":17 "500":1300 "6010":21 ' ]] ||
        fail "a record folder that is a $kind: the game started with $start, not with the player's progress"
    [[ $won == '"stageLevel":18 '* ]] || fail "a record folder that is a $kind: the stage was not won: $won"
    after=$("$driver" --data-dir "$work/case" "$work/look.txt" 2>/dev/null | progress)
    [[ $after == "$won" ]] || fail "a record folder that is a $kind: the next start had $after, not $won"
    [[ -d $records && ! -L $records ]] || fail "a record folder that is a $kind was not made a folder"
    [[ -e $records.damaged || -L $records.damaged ]] || fail "a record folder that is a $kind was not set aside"
    [[ ! -d $work/elsewhere || $(fingerprint "$work/elsewhere") == "$before" ]] ||
        fail "a record folder that is a link: the game wrote where it leads"
done

# A record folder linked to a disk that is not plugged in is left as it is: the game says why it cannot save, and finds
# the records once the disk is back.
rm -rf "$work/case" "$work/elsewhere" "$work/unplugged"
cp -a "$work/moved" "$work/case"
# Coins earned since the cloud's copies went up are on that disk alone.
printf 'until UIHome 30\ngive 500 5\nwait 3\n' >"$work/newer.txt"
"$driver" --data-dir "$work/case" "$work/newer.txt" >/dev/null 2>&1
records=$(find "$work/case" -maxdepth 1 -type d -regextype egrep -regex '.*/[0-9a-f]{64}')
mv "$records" "$work/unplugged"
ln -s "$work/elsewhere" "$records"
printf 'until "Your progress could not be saved. Its folder is a link*" 30\n' >"$work/unplugged.txt"
"$driver" --data-dir "$work/case" "$work/unplugged.txt" >/dev/null 2>"$work/case.log" ||
    fail "a record folder linked to a disk that is not there: $(grep -v '^\[' "$work/case.log" | tail -1)"
mv "$work/unplugged" "$work/elsewhere"
after=$("$driver" --data-dir "$work/case" "$work/look.txt" 2>/dev/null | progress)
[[ $after == '"stageLevel":17 "500":1305 "6010":21 ' ]] ||
    fail "a record folder linked to a disk that is not there: once it is back, the game started with $after"

# A record folder linked to one of many files, in a window with every write on the disk: the copy of one just within
# what the game takes is made beside the frames, and the saves land in it; one far larger fails every save at once,
# costing no copy after the first. The slowest shown frame is printed as a figure: frame times are measured by
# tools/measure in a quiet window, not judged here, where other tests load the machine and a sanitizer slows the game.
gifts='until UIHome 30\nwait 2\n'
for _ in 1 2 3 4 5; do gifts+='give 500 1\nwait 1\n'; done
printf "${gifts}wait 3\n" >"$work/gifts-4000.txt"
printf "${gifts/wait 1/until \"Your progress could not be saved. Its folder is a link*\" 5}wait 3\n" >"$work/gifts-5000.txt"
for files in 4000 5000; do
    rm -rf "$work/case" "$work/elsewhere"
    cp -a "$work/moved" "$work/case"
    records=$(find "$work/case" -maxdepth 1 -type d -regextype egrep -regex '.*/[0-9a-f]{64}')
    mv "$records" "$work/elsewhere" && ln -s "$work/elsewhere" "$records"
    mkdir "$work/elsewhere/many"
    (cd "$work/elsewhere/many" && seq "$((files - $(find "$work/elsewhere" -mindepth 1 | wc -l)))" | xargs touch)
    # The display's own libraries (D-Bus, the graphics driver) keep what they allocate to the end: the game's own leaks
    # are looked for in the runs without a window.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_RENDER_VSYNC=0 xvfb-run -a "$driver" --window --sync \
        --frames "$work/frames.txt" --data-dir "$work/case" "$work/gifts-$files.txt" >/dev/null 2>"$work/case.log" ||
        fail "a record folder linked to $files files: $(grep -v '^\[' "$work/case.log" | tail -1)"
    echo "a record folder linked to $files files: the slowest shown frame took" \
        "$(awk -F '\t' '$2 == "shown" && $1 > worst { worst = $1 } END { print worst + 0 }' "$work/frames.txt") ms"
    after=$("$driver" --data-dir "$work/case" "$work/look.txt" 2>/dev/null | progress)
    if ((files == 4000)); then
        [[ -d $records && ! -L $records ]] || fail "a record folder linked to $files files was not made a folder"
        [[ $after == '"stageLevel":17 "500":1305 "6010":21 ' ]] ||
            fail "a record folder linked to $files files: the next start had $after"
    else
        [[ -L $records ]] || fail "a record folder linked to $files files was not left as it is"
        copies=$(grep -c 'makes a copy of what it holds' "$work/case.log" || true)
        ((copies == 1)) || fail "a record folder linked to $files files was copied $copies times"
    fi
done

# A data folder removed under a game, and made again by another that has quit since, stays the other player's: the
# first game writes nothing more there, and tells its player so in a box that waits for the answer, once. The first
# save that fails comes while the game is away, at the same moment as the play popup's own toast, or as a stage starts
# behind the cover: each time the box is there once the player can see it, and stays until it is answered.
told='Your progress is no longer saved*'
answer=SystemPopup/btnOkay
# taken WHAT COMMAND...: the game plays to the play popup, its folder is taken, and the COMMANDs are played.
taken() {
    local what=$1 theirs before
    shift
    rm -rf "$work/taken"
    "$driver" --data-dir "$work/taken" "$work/earn.txt" >/dev/null 2>&1
    coproc GAME { exec "$driver" --data-dir "$work/taken" - 2>"$work/taken.log"; }
    # The boost lessons are over before the folder goes, so that the first save to fail is the one of the case.
    printf '%s\n' 'until UIHome 30' 'tap UIHome/btnPlay' 'until transContent/btnOkay' 'wait 1.5' 'tap transContent/btnOkay' \
        'until "Rockets*"' 'wait 1.5' 'tap transContent/btnOkay' 'gone transContent/btnOkay' 'state' >&"${GAME[1]}"
    grep -m1 '^{"scene"' <&"${GAME[0]}" >/dev/null
    rm -rf "$work/taken"
    "$driver" --data-dir "$work/taken" "$work/start.txt" >/dev/null 2>&1
    theirs=$(cat "$work/taken/device-id")
    before=$(fingerprint "$work/taken")
    printf '%s\n' "$@" >&"${GAME[1]}"
    eval "exec ${GAME[1]}>&-"
    wait "$GAME_PID" || fail "a folder taken by another game, $what: $(grep -v '^\[' "$work/taken.log" | tail -1)"
    [[ $(fingerprint "$work/taken") == "$before" ]] || fail "a folder taken by another game, $what: the first wrote over its files"
    "$driver" --data-dir "$work/taken" "$work/start.txt" >/dev/null 2>&1 ||
        fail "a folder taken by another game, $what: the other could not start on it again"
    [[ $(cat "$work/taken/device-id") == "$theirs" ]] || fail "a folder taken by another game, $what: it is not theirs after"
}
# Coins that come while the game is away for half a minute, whose save fails: told on coming back, and not again for
# a stage played and a pause.
taken "told while the game was away" pause 'give 500 1' 'wait 30' "gone \"$told\" 0" resume "until \"$told\" 1" \
    'wait 5' "expect \"$told\"" "tap $answer" "gone \"$told\" 2" 'tap Popup_CustomPlay/btnOkay' 'until btnPause 30' \
    'shoot 60' 'turn' pause resume 'wait 1' "gone \"$told\" 0"
# A locked boost tapped as a save fails: its own toast does not take the message's place.
taken "told with the play popup's toast" 'tap Popup_CustomPlay/boost1003' 'give 500 1' 'until "Unlocks at level 18." 2' \
    'wait 4' "expect \"$told\"" "tap $answer" "gone \"$told\" 2"
# A stage started: the box is over the board once the cover has gone, and holds it.
taken "told at a stage's start" 'tap Popup_CustomPlay/btnOkay' "until \"$told\" 30" 'wait 5' "expect \"$told\"" \
    "tap $answer" "gone \"$told\" 2" 'until btnPause 5' 'shoot 60' 'turn'

# Records in a folder that cannot be written: the player is told so, not to look at the free space.
records=$(find "$work/player" -maxdepth 1 -type d -regextype egrep -regex '.*/[0-9a-f]{64}' | head -1)
protect "$records"
printf 'until "Dein Fortschritt konnte nicht gespeichert werden. Das Spiel darf nicht in seinen Ordner schreiben." 40\n' \
    >"$work/save.txt"
"$driver" --data-dir "$work/player" "$work/save.txt" >/dev/null 2>"$work/save.log" ||
    fail "a save into a protected folder: $(grep -v '^\[' "$work/save.log" | tail -1)"
unprotect "$records"

# A game that takes its commands as they come: `say` hands it lines, and `coins` waits until it has played them and
# answers the player's coins, or nothing once it has stopped (and its pipes have gone).
trap '' PIPE
say() { printf '%s\n' "$@" 2>/dev/null >&"${game[1]:-}" || true; }
coins_of() { sed -n 's/.*"500":\([0-9]*\).*/\1/p'; }
coins() {
    local line=
    say state
    read -r line <&"${game[0]:-}" 2>/dev/null || true
    coins_of <<<"$line"
}
# retried WHAT FOLDER TOLD FAULT MEND: coins are earned while FAULT keeps the records from being written, and the
# player is told TOLD, once however many saves fail. MEND ends the fault; then the game is paused and killed, or quits.
# Either way the next start has the coins. FAULT and MEND find the game's process in `driven`.
retried() {
    local what=$1 folder=$2 told=$3 fault=$4 mend=$5 then before after input driven
    for then in pause quit; do
        coproc game { exec "$driver" --data-dir "$folder" - 2>"$work/retry.log"; } 2>/dev/null
        driven=$game_PID
        before=$(coins)
        $fault
        say 'give 500 7' "until \"$told\" 10" 'wait 5' "expect \"$told\"" "tap $answer" "gone \"$told\" 2" 'give 500 1' \
            'wait 1' "gone \"$told\" 0"
        after=$(coins)
        [[ -n $before && -n $after ]] || fail "$what, then a $then: $(grep -v '^\[' "$work/retry.log" | tail -1)"
        $mend
        [[ $then == quit ]] || say pause 'wait 1' die
        input=${game[1]:-}
        [[ -z $input ]] || exec {input}>&-
        # A game killed on purpose is no news.
        wait "$driven" 2>/dev/null || true
        after=$(printf 'state\n' | "$driver" --data-dir "$folder" - 2>/dev/null | coins_of)
        [[ -n $before && $after == $((before + 8)) ]] ||
            fail "$what, then a $then: the coins went from $before to $after"
    done
}
retried "records in a folder that cannot be written" "$work/player" \
    "Dein Fortschritt konnte nicht gespeichert werden. Das Spiel darf nicht in seinen Ordner schreiben." \
    "protect $records" "unprotect $records"

# The same past the limit of a file's size, which is a full disk to the game, and no reason to stop.
limit() { prlimit --pid "$driven" --fsize="$1" 2>/dev/null || true; }
retried "records past the limit of a file's size" "$work/player" \
    "Dein Fortschritt konnte nicht gespeichert werden. Prüfe den freien Speicher." "limit 0:unlimited" \
    "limit unlimited:unlimited"

# The same on a full disk, where a small one can be made for the purpose.
if mkdir -p "$work/disk" && mount -t tmpfs -o size=$(($(du -sk "$work/player" | cut -f1) * 2 + 8192))k tmpfs \
    "$work/disk" 2>/dev/null; then
    cp -a "$work/player" "$work/disk/player"
    fill() { dd if=/dev/zero of="$work/disk/filler" bs=64k status=none 2>/dev/null || true; }
    retried "records on a full disk" "$work/disk/player" \
        "Dein Fortschritt konnte nicht gespeichert werden. Prüfe den freien Speicher." fill "rm $work/disk/filler"
    umount "$work/disk"
else
    echo "skipped: a full disk, for want of a small one"
fi
exit $((failures > 0))
