#!/usr/bin/env bash
# Shows that a change left what the commands print as it was: runs check
# (text, JSON and SARIF), simulate (its output, errors, status, answer file
# and listing) and paths (text and JSON) over a corpus of scripts with two
# builds of the program, and compares everything they wrote, byte for byte.
#
#   bash tools/compare-outputs.sh OLD_ZEMLOR NEW_ZEMLOR [SCRIPTS]
#
# The corpus: the example scripts, the end-to-end fixtures, the seeds of the
# reader's and the run's fuzz targets (a run's seed is an option byte, the
# script up to the byte 0x1C, then its answers), and SCRIPTS scripts (300
# when not given) made of tricky lines, the same ones on every run. Exits 1
# and names the first files that differ when anything does.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$(realpath "${1:?usage: $0 OLD_ZEMLOR NEW_ZEMLOR [SCRIPTS]}")
new=$(realpath "${2:?usage: $0 OLD_ZEMLOR NEW_ZEMLOR [SCRIPTS]}")
made=${3:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus=$work/corpus
mkdir -p "$corpus"

count=0
# Adds a script, and the answers of its run (the default answers when none).
add() {
    local name
    name=$(printf '%04d' "$count")
    cp "$1" "$corpus/$name.q-a"
    if [ -n "${2:-}" ]; then cp "$2" "$corpus/$name.answers"; else printf 'Y\nabc\nn\n\n12\n' >"$corpus/$name.answers"; fi
    count=$((count + 1))
}

while IFS= read -r -d '' script; do add "$script"; done < <(
    find examples tests/e2e/fixtures fuzz/corpus/scripts -type f -print0 | sort -z)

# A run's seed: the script after the option byte up to 0x1C, the answers after it.
while IFS= read -r -d '' seed; do
    cut=$(LC_ALL=C grep -obUaP '\x1c' "$seed" | head -1 | cut -d: -f1 || true)
    if [ -z "$cut" ]; then
        tail -c +2 "$seed" >"$work/script"
        : >"$work/answers"
    else
        head -c "$cut" "$seed" | tail -c +2 >"$work/script"
        tail -c +"$((cut + 2))" "$seed" >"$work/answers"
    fi
    add "$work/script" "$work/answers"
done < <(find fuzz/corpus/runs -type f -print0 | sort -z)

# Lines that reach the corners of the language: signs glued to numbers,
# labels with quotes, missing fields, words the reader splits off, nesting.
tricky=(
    'Ask 5+1' 'Ask 30 1' 'Ask 30 3 40' 'Ask 0 2' 'Ask 255 21' 'Ask 10 25' 'Ask 3 2 1'
    'GetChoice YN 1' 'GetChoice yn 2' 'GetChoice ABCA 3' 'GetChoice Y 4' 'GetChoice 12 5'
    'If 1 = "Y"' 'If 2 = "y"' 'If 3 = "abc"' 'If 4 = ""' 'If 5 = "toolong"' 'If 2 = Y' 'If 25 = "Y"'
    'Else' 'Endif' 'Endif' 'Quit' 'quit' 'DISPLAY "Hello|"' 'Display "a "b" c"' 'Display "open'
    'Display ""' 'OutputAnswer "Name: " 1' 'OutputAnswer "x" 30' 'OutputAnswer "q"q" 2'
    'ListAnswer 1' 'ListAnswer 21' 'SetFlag A1 ON' 'SetFlag E9 MAYBE' 'SetFlag B2 off'
    'SetSecurity 10' 'SetSecurity -5' 'SetSecurity 40000' 'Changecolor 14 1' 'Changecolor x 1'
    'Changecolor 20 9' 'Clearscreen' 'LogEntry "logged"' 'LogEntry open' 'PostInfo'
    'UpdateBoards' 'Bogus words' 'Els' '   ' '' 'Ask 20 1 2 extra' 'If 1 = "Y" Display "x"'
)
RANDOM=26
for ((n = 0; n < made; n++)); do
    : >"$work/script"
    for ((line = 0; line < 3 + RANDOM % 14; line++)); do
        printf '%s\r\n' "${tricky[RANDOM % ${#tricky[@]}]}" >>"$work/script"
    done
    answers=(Y n abc '' 2 YY x)
    : >"$work/answers"
    for ((a = 0; a < RANDOM % 6; a++)); do
        printf '%s\n' "${answers[RANDOM % ${#answers[@]}]}" >>"$work/answers"
    done
    add "$work/script" "$work/answers"
done

# Every command over one script of the corpus, in the folder it is in: each
# file a command wrote, and its standard output, error and status.
run_one() {
    local zemlor=$1 script=$2 stem=${2%.q-a} format
    for format in text json sarif; do
        "$zemlor" check --format="$format" "$script" >"$stem.check-$format" 2>&1
        echo "status $?" >>"$stem.check-$format"
    done
    "$zemlor" simulate "$script" --answers "$stem.answers" --asw "$stem.asw" \
        --listing "$stem.listing" >"$stem.simulate-out" 2>"$stem.simulate-err"
    echo "status $?" >>"$stem.simulate-err"
    for format in text json; do
        "$zemlor" paths --format="$format" "$script" >"$stem.paths-$format" 2>&1
        echo "status $?" >>"$stem.paths-$format"
    done
}
export -f run_one

# Every script of the corpus in a copy of its own, into out/, a core each.
run_all() {
    local zemlor=$1 out=$2
    mkdir -p "$out"
    cp "$corpus"/* "$out"/
    (cd "$out" && printf '%s\0' *.q-a | xargs -0 -n 1 -P "$(nproc)" bash -c 'run_one "$0" "$1"' "$zemlor")
}

run_all "$old" "$work/old"
run_all "$new" "$work/new"
files=$(find "$work/old" -type f | wc -l)
if diff -rq "$work/old" "$work/new" >"$work/differ"; then
    echo "$count scripts and runs, $files files: all the same"
    exit 0
fi
echo "$count scripts and runs, $files files; these differ:"
head -20 "$work/differ"
first=$(head -1 "$work/differ" | awk '{print $2}')
diff "$first" "${first/\/old\//\/new\/}" | head -30 || true
exit 1
