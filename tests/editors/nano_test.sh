#!/usr/bin/env bash
# Usage: nano_test.sh SOURCE_DIR
# Opens a sample script in nano, under tmux, with editors/nano/qa.nanorc as its
# only rc file, and checks the colour of chosen characters on the screen and
# that nano reported no error in the file.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
socket=qa-nano-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
printf '%s\r\n' \
    'Display "Hi|there"' \
    'Ask 40 1' \
    'Hello world' \
    'GetChoice ABC 2' \
    'SetFlag A1 on' \
    'If 1 = "Y"' \
    'Else Endif' \
    'display "Quit in" bogus QUIT' \
    '5 Ask-x' >sample.Q-A
tmux -L "$socket" new-session -d -x 80 -y 24 \
    "TERM=xterm nano --rcfile=$source_dir/editors/nano/qa.nanorc sample.Q-A"
# nano has drawn the script once the status bar tells what it read.
for _ in $(seq 50); do
    tmux -L "$socket" capture-pane -p >screen.txt
    grep -q 'Read 9 lines' screen.txt && break
    sleep 0.1
done
tmux -L "$socket" capture-pane -p -e >screen.ansi
if ! grep -q 'Read 9 lines' screen.txt || grep -qi 'error' screen.txt; then
    cat screen.txt >&2
    exit 1
fi
# The colour of every character as "ROW COL CHAR COLOUR": the SGR codes of
# tmux's capture, "b" for bold (nano's bright colours) and the foreground.
awk 'BEGIN { bold = ""; fg = 39 }
{
    row = NR - 1; col = 0; line = $0
    while (length(line) > 0) {
        if (match(line, /^\033\[[0-9;]*m/)) {
            n = split(substr(line, 3, RLENGTH - 3), codes, ";")
            if (n == 0) { codes[1] = 0; n = 1 }
            for (i = 1; i <= n; i++) {
                c = codes[i] + 0
                if (c == 0) { bold = ""; fg = 39 }
                else if (c == 1) bold = "b"
                else if (c == 22) bold = ""
                else if ((c >= 30 && c <= 39) || (c >= 90 && c <= 97)) fg = c
            }
            line = substr(line, RLENGTH + 1)
        } else {
            col++
            printf "%d %d %s %s%d\n", row, col, substr(line, 1, 1), bold, fg
            line = substr(line, 2)
        }
    }
}' screen.ansi >colours.txt
# Row (1 is the script's first line), column, the character, its colour:
# b34 keyword, 32 text, b35 "|", 36 number, b33 "=", 35 ON, 33 choices and
# flag, b31 error.
status=0
checks=0
while read -r row col char want; do
    checks=$((checks + 1))
    got=$(awk -v r="$row" -v c="$col" '$1 == r && $2 == c { print $3 " " $4 }' colours.txt)
    if [ "$got" != "$char $want" ]; then
        echo "at $row:$col: got '$got', want '$char $want'" >&2
        status=1
    fi
done <<'TABLE'
1 1 D b34
1 9 " 32
1 12 | b35
1 13 t 32
2 1 A b34
2 5 4 36
3 1 H b31
3 7 w b31
4 1 G b34
4 11 A 33
4 15 2 36
5 9 A 33
5 12 o 35
6 4 1 36
6 6 = b33
6 8 " 32
7 1 E b34
7 6 E b34
8 1 d b34
8 10 Q 32
8 19 b b31
8 25 Q b34
9 1 5 b31
9 3 A b31
TABLE
[ "$checks" -eq 24 ] || { echo "only $checks checks ran" >&2; exit 1; }
[ $status -eq 0 ] && echo "$checks positions coloured as expected"
exit $status
