#!/usr/bin/env bash
# Damages each stored file in turn, truncated, garbled, unwritable (the file or its folder), or replaced by a folder, by a
# link to another file or by a file of hundreds of megabytes, and checks that the game starts, holds the progress that
# the file or a good copy of it kept, and plays on; and that, once the damage is gone, it starts as well from its files
# and from the cloud's copies alone: no bad copy has replaced a good one. It does so for a player with some progress and
# for new players at levels 1 to 3, and again while the device is offline or the cloud's files fail.
#   tests/drive/damaged-files.sh [FOLDER [PART]]      with the driver in DRIVER, or the release build's
# PART is a third of the cases, to run beside the others: files (truncated, garbled or unwritable), kinds (a folder, a
# link or a huge file in a file's place) or early (new players, and no cloud); all by default.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
driver=$(realpath "${DRIVER:-$here/../../build/release/bin/orvane-drive}")
work=${1:-$(mktemp -d)}
part=${2:-all}
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
digest() { printf %s "$1" | sha256sum | cut -c1-64; }

# As root, permissions stop nobody; an immutable file or folder does.
protect() { if ((EUID == 0)); then chattr +i "$1"; else chmod a-w "$1"; fi; }
# What the game has since removed (a sent event, say) needs nothing.
unprotect() {
    [[ -e $1 ]] || return 0
    if ((EUID == 0)); then chattr -i "$1"; else chmod u+w "$1"; fi
}

printf 'wait 20\nstate\ngive 500 1\nwait 3\n' >"$work/play.txt"
printf 'wait 20\nstate\n' >"$work/look.txt"
printf 'offline\nwait 30\nstate\ngive 500 1\nwait 3\n' >"$work/offline.txt"
printf 'service CloudFiles Failing\nwait 30\nstate\ngive 500 1\nwait 3\n' >"$work/cloud-failing.txt"
# Without the cloud, a damaged shell record asks whether to search again; the player starts anew.
printf 'offline\nuntil "No save found" 60\ntap "Start anew"\nwait 10\nstate\ngive 500 1\nwait 3\n' >"$work/offline-asked.txt"
printf 'service CloudFiles Failing\nuntil "No save found" 60\ntap "Start anew"\nwait 10\nstate\ngive 500 1\nwait 3\n' \
    >"$work/cloud-failing-asked.txt"
# The state after a start on FOLDER with SCRIPT, which must succeed; the log goes beside it.
start() {
    "$driver" --data-dir "$1" --verbose "$work/$2.txt" 2>"$1.$2.log" | grep '^{"scene"' | sed 's/"scene":"[A-Za-z]*",//'
}
# The scene after such a start.
scene() {
    "$driver" --data-dir "$1" --verbose "$work/$2.txt" 2>"$1.$2.log" | grep '^{"scene"' | sed 's/^{"scene":"\([A-Za-z]*\)".*/\1/'
}

# A player who has played, new players in the middle of levels 1, 2 and 3, and a new install that finds an old save.
"$driver" --data-dir "$work/player" "$here/damage-prepare.txt" >/dev/null
for level in 1 2 3; do
    [[ $part == all || $part == early ]] || break
    "$driver" --data-dir "$work/level-$level" "$here/damage-prepare-$level.txt" >/dev/null
done
mkdir -p "$work/old"
sqlite3 "$work/old/save.sqlite" "
    create table UserTable(ID, top_point, coin, now_character, bg_sound, ball_count, ball_position, now_stage);
    insert into UserTable values(1, 300, 777, 2, 1, 50, 570, 55);
    create table CharacterTable(ID, character_index);
    insert into CharacterTable values(1, 1), (2, 2);
    create table NoAdsTable(ID, DATA);
    create table BrickTable(ID, x_position, y_position, type, count);
    insert into BrickTable values(1, 437, 1358, 2, 15);"
mkdir -p "$work/new"
# What a link points at: bytes of no format, outside the data folder.
head -c 4096 /dev/urandom >"$work/elsewhere"
elsewhere=$(sha256sum <"$work/elsewhere")
# The states before and after a save, of a start on a copy of FOLDER, less the file PATTERN if one is given.
baseline() {
    local copy=$work/baseline
    rm -rf "$copy" "$copy".*
    cp -a "$work/$1" "$copy"
    if [[ -n ${2:-} ]]; then rm -rf $copy/$2; fi
    start "$copy" play >"$work/expected.state"
    start "$copy" look >"$work/expected.after"
}

# Faults that are known and still open, as "file | damage": they are shown, and fail nothing.
known=$(cat "$here/damage-known.txt" 2>/dev/null || true)

failures=0
# Damages a copy of BASE's PATTERN with DAMAGE, starts it with SCRIPT, and prints a row of the table. KIND is what a
# damaged file leaves: the same progress (kept), the cloud's copy of the file (cloud), or a new player (new).
check() {
    local name=$1 base=$2 pattern=$3 damaged=$4 damage=$5 script=$6
    local dir=$work/case files file size kind=kept outcome= state after
    rm -rf "$dir" "$dir".*
    cp -a "$work/$base" "$dir"
    # shellcheck disable=SC2206
    files=($dir/$pattern)
    file=${files[0]}
    if [[ ! -f $file ]]; then
        # A new player has fewer files.
        [[ $base == level-* ]] && return 0
        row "$name" "$damage" "FAILED: the player has no $pattern"
        return 0
    fi
    size=$(stat -c %s "$file")
    case $damage in
        truncated) truncate -s $((size / 2)) "$file" && kind=$damaged ;;
        garbled) head -c 48 /dev/zero | tr '\0' '\245' | dd of="$file" conv=notrunc status=none && kind=$damaged ;;
        "read-only file") protect "$file" ;;
        "read-only folder") protect "$(dirname "$file")" ;;
        folder) rm -f "$file" && mkdir "$file" && touch "$file/inside" && kind=$damaged ;;
        link) rm -f "$file" && ln -s "$work/elsewhere" "$file" && kind=$damaged ;;
        # Sparse, so that it is made at once and takes no room.
        huge) truncate -s 400M "$file" && kind=$damaged ;;
    esac
    case $kind in
        kept) baseline "$base" ;;
        cloud) baseline "$base" "$pattern" ;;
        new) baseline new ;;
    esac
    if [[ $script != play ]]; then
        # Without the cloud a damaged file may leave less, but the game must leave its title and play on.
        local played=$script
        [[ $name != "shell record" ]] || played=$script-asked
        state=$(scene "$dir" "$played") || state=
        if [[ $state == "" ]]; then
            outcome="FAILED: the game stopped: $(grep -v '^\[' "$dir.$played.log" | tail -1)"
        elif [[ $state != LobbyScene && $state != GameScene ]]; then
            outcome="FAILED: it is still in $state"
        fi
    elif ! state=$(start "$dir" play); then
        said=$(grep -v '^\[' "$dir.play.log" | tail -1)
        # A data folder that cannot be written at all is no place for a game, and it says so, naming it.
        [[ $damage == "read-only folder" && $said == *"$(dirname "$file")"*"not allowed to write"* ]] &&
            outcome="stops, saying: ${said#*: }" || outcome="FAILED: the game stopped: $said"
    elif [[ $state != "$(cat "$work/expected.state")" ]]; then
        outcome="FAILED: it started with $state"
    elif [[ $kind == cloud ]] && ! compgen -G "$file.damaged*" >/dev/null; then
        outcome="FAILED: the damaged file was not set aside"
    fi
    if [[ $(sha256sum <"$work/elsewhere") != "$elsewhere" ]]; then
        outcome="FAILED: the game wrote through a link, outside its folder"
        head -c 4096 /dev/urandom >"$work/elsewhere"
        elsewhere=$(sha256sum <"$work/elsewhere")
    fi
    if [[ $damage == read-only* ]]; then
        unprotect "$file"
        unprotect "$(dirname "$file")"
    fi
    if [[ -z $outcome || $outcome == stops* ]]; then
        after=$(start "$dir" look || echo "the game stopped")
        [[ $after == "$(cat "$work/expected.after")" || $after == "$(cat "$work/expected.state")" ]] ||
            outcome="FAILED: after the damage it started again with $after"
    fi
    # Without the device's records, the cloud's copies show that no damage has reached them. A new backend holds
    # only what has been pushed since, which is not yet the endless run.
    if [[ -z $outcome && $name != "backend database" ]]; then
        find "$dir" -maxdepth 1 -type d -regextype egrep -regex '.*/[0-9a-f]{64}' -exec rm -rf {} +
        after=$(start "$dir" look || echo "the game stopped")
        [[ $after == "$(cat "$work/expected.after")" || $after == "$(cat "$work/expected.state")" ]] ||
            outcome="FAILED: from the cloud it started with $after"
    fi
    [[ $script == play ]] || damage="$damage, $script"
    [[ $base != level-* ]] || name="$name, level ${base#level-}"
    row "$name" "$damage" "${outcome:-recovers}"
}

row() {
    local case="$1 | $2" outcome=$3
    if grep -qxF "$case" <<<"$known"; then
        [[ $outcome == FAILED* ]] && outcome="known fault, still open: ${outcome#FAILED: }" ||
            outcome="$outcome (listed as a known fault: drop it from damage-known.txt)"
    elif [[ $outcome == FAILED* ]]; then
        failures=$((failures + 1))
    fi
    echo "| $case | $outcome |"
}

# name | data folder | file | what a truncated or garbled file leaves
cases="records|player|*/$(digest userData)|cloud
items|player|*/$(digest itemData)|cloud
settled mark of the items|player|*/$(digest itemData).settled|kept
endless run|player|*/$(digest TDataType)|cloud
preferences|player|preferences.json|kept
event queue|player|brel-event-logging-cache/*|kept
notifications|player|notifications.json|kept
notification list|player|brel.nt|kept
table archive|player|zip.zip|kept
backend database|player|backend/backend.sqlite|kept
old save|old|save.sqlite|new"
# The files that the title reads, which a new player has too.
early="records|*/$(digest userData)|cloud
items|*/$(digest itemData)|cloud
shell record|*/$(digest TDataType)|cloud
preferences|preferences.json|kept
table archive|zip.zip|kept"

# A file past the most that its kind can hold counts as damaged, however well it is formed, and is neither read nor
# kept: the game starts as after a garbled one, and sets it aside. Padding keeps a JSON file well formed; an
# identifier file grows a tail of zeros, 300 MB of them.
# name | data folder | file | outcome, as above
oversized_cases="device id|player|device-id|kept
device id copy|player|device-id.copy|kept
account|player|account|kept
records|player|*/$(digest userData)|cloud
preferences|player|preferences.json|kept
notifications|player|notifications.json|kept
notification list|player|brel.nt|kept
event queue|player|brel-event-logging-cache/*|kept
table archive|player|zip.zip|kept
old save|old|save.sqlite|new"

past_size_limits() {
    local name base pattern damaged dir files file outcome state
    while IFS='|' read -r name base pattern damaged; do
        dir=$work/case
        rm -rf "$dir" "$dir".*
        cp -a "$work/$base" "$dir"
        # shellcheck disable=SC2206
        files=($dir/$pattern)
        file=${files[0]}
        outcome=
        if [[ ! -f $file ]]; then
            outcome="FAILED: the player has no $pattern"
        else
            case $file in
                *.json) head -c $((20 << 20)) /dev/zero | tr '\0' ' ' >>"$file" ;;
                *) truncate -s 300M "$file" ;;
            esac
            case $damaged in
                kept) baseline "$base" ;;
                cloud) baseline "$base" "$pattern" ;;
                new) baseline new ;;
            esac
            if ! state=$(start "$dir" play); then
                outcome="FAILED: the game stopped: $(grep -v '^\[' "$dir.play.log" | tail -1)"
            elif [[ $state != "$(cat "$work/expected.state")" ]]; then
                outcome="FAILED: it started with $state"
            elif [[ $damaged != new && -f $file && $(stat -c %s "$file") -ge $((20 << 20)) ]]; then
                outcome="FAILED: the file is still in its place"
            fi
        fi
        [[ $outcome == FAILED* ]] && failures=$((failures + 1))
        echo "| $name | past its size | ${outcome:-recovers} |"
    done <<<"$oversized_cases"
}

# A well-formed record, or counter, that holds what no play gives counts as damaged too: the cloud's copy of the
# record takes its place, and a counter starts again.
# name | what the damaged run does | what the next start has
absurd_cases="stage 0|set stage 0|stage 14
stage below 0|set stage -5|stage 14
the largest stage|set stage 2147483647|stage 14
event sequences at their end|wait 1|stage 14"

absurd_values() {
    local name script expected dir outcome
    while IFS='|' read -r name script expected; do
        dir=$work/case
        rm -rf "$dir" "$dir".*
        cp -a "$work/player" "$dir"
        printf 'wait 20\n%s\nwait 3\n' "$script" >"$work/absurd.txt"
        "$driver" --data-dir "$dir" "$work/absurd.txt" >/dev/null 2>"$dir.absurd.log" || true
        sed -i 's/\("EventLogging\.Storage\.SequenceStorage\.Sequence\.[^"]*": \)[0-9-]*/\12147483647/' \
            "$dir/preferences.json"
        outcome=
        if ! start "$dir" look >"$work/absurd.state"; then
            outcome="FAILED: the game stopped: $(grep -v '^\[' "$dir.look.log" | tail -1)"
        elif ! grep -q "\"stageLevel\":${expected#stage }," "$work/absurd.state"; then
            outcome="FAILED: it started with $(cat "$work/absurd.state")"
        elif [[ $script == set* ]] && ! compgen -G "$dir/*/$(digest userData).damaged*" >/dev/null; then
            outcome="FAILED: the record was not set aside"
        elif start "$dir" play >/dev/null && ! grep -q '"EventLogging[^"]*Sequence[^"]*": [0-9]\{1,4\},' \
            "$dir/preferences.json"; then
            outcome="FAILED: an event sequence did not start again"
        fi
        [[ $outcome == FAILED* ]] && failures=$((failures + 1))
        echo "| $name | out of range | ${outcome:-recovers} |"
    done <<<"$absurd_cases"
}

# A link planted where a save writes first, beside the file it replaces, must lead nothing out of the data folder: it is
# dropped and the save goes on. A record folder swapped for a link to another takes no save either, and the player is
# told that the progress could not be saved.
# name | file that a save writes beside
beside_cases="records|*/$(digest userData)
preferences|preferences.json
save journal|commit.journal"
# What a folder holds, names and contents.
fingerprint() { (cd "$1" && find . | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }

planted_links() {
    local name pattern dir files outcome state records outside before
    while IFS='|' read -r name pattern; do
        dir=$work/case
        rm -rf "$dir" "$dir".*
        cp -a "$work/player" "$dir"
        # shellcheck disable=SC2206
        files=($dir/$pattern)
        ln -s "$work/elsewhere" "${files[0]}.unfinished"
        baseline player
        outcome=
        if ! state=$(start "$dir" play); then
            outcome="FAILED: the game stopped: $(grep -v '^\[' "$dir.play.log" | tail -1)"
        elif [[ $state != "$(cat "$work/expected.state")" ]]; then
            outcome="FAILED: it started with $state"
        elif [[ $(sha256sum <"$work/elsewhere") != "$elsewhere" ]]; then
            outcome="FAILED: the game wrote through a link, outside its folder"
        elif [[ $(start "$dir" look || echo "the game stopped") != "$(cat "$work/expected.after")" ]]; then
            outcome="FAILED: the save was lost"
        fi
        [[ $outcome == FAILED* ]] && failures=$((failures + 1))
        echo "| $name | a link beside it | ${outcome:-recovers} |"
    done <<<"$beside_cases"

    # A record folder that the player moved elsewhere and linked back: what was read through the link is kept in a
    # folder of the game's own in its place, and nothing is written where the link leads.
    dir=$work/case
    rm -rf "$dir" "$dir".* "$work/outside"
    cp -a "$work/player" "$dir"
    files=("$dir"/*/"$(digest userData)")
    records=$(dirname "${files[0]}")
    outside=$work/outside/$(basename "$records")
    mkdir -p "$work/outside"
    mv "$records" "$outside"
    ln -s "$outside" "$records"
    before=$(fingerprint "$work/outside")
    baseline player
    outcome=
    if ! state=$(start "$dir" play); then
        outcome="FAILED: the game stopped: $(grep -v '^\[' "$dir.play.log" | tail -1)"
    elif [[ $state != "$(cat "$work/expected.state")" ]]; then
        outcome="FAILED: it started with $state"
    elif [[ $(fingerprint "$work/outside") != "$before" ]]; then
        outcome="FAILED: the game wrote through the link, outside its folder"
    elif [[ -L $records || ! -d $records ]]; then
        outcome="FAILED: the link was left in the folder's place"
    elif [[ $(start "$dir" look || echo "the game stopped") != "$(cat "$work/expected.after")" ]]; then
        outcome="FAILED: the save was lost"
    fi
    [[ $outcome == FAILED* ]] && failures=$((failures + 1))
echo "| record folder | a link to another | ${outcome:-copied in its place, and kept} |"
}

echo "| file | damage | outcome |"
echo "|---|---|---|"
damages=()
[[ $part != all && $part != files ]] || damages+=(truncated garbled "read-only file" "read-only folder")
[[ $part != all && $part != kinds ]] || damages+=(folder link huge)
while IFS='|' read -r name base pattern damaged; do
    for damage in "${damages[@]}"; do
        check "$name" "$base" "$pattern" "$damaged" "$damage" play
    done
done <<<"$cases"
[[ $part != all && $part != kinds ]] || past_size_limits
[[ $part != all && $part != kinds ]] || planted_links
[[ $part != all && $part != files ]] || absurd_values
[[ $part == all || $part == early ]] || exit $((failures > 0))
while IFS='|' read -r name pattern damaged; do
    for level in 1 2 3; do
        check "$name" "level-$level" "$pattern" "$damaged" garbled play
    done
    for script in offline cloud-failing; do
        check "$name" player "$pattern" "$damaged" truncated "$script"
        check "$name" level-2 "$pattern" "$damaged" truncated "$script"
    done
done <<<"$early"
exit $((failures > 0))
