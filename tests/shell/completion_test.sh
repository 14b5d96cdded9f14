#!/usr/bin/env bash
# Usage: completion_test.sh SOURCE_DIR
# Calls the bash completion of zemlor as bash calls it, for a table of
# command lines, in a folder holding a.q-a, B.Q-A, notes.txt and sub/: once
# with plain bash, and once with bash-completion's helpers loaded when they
# are installed.
set -eo pipefail
source_dir=$(cd "$1" && pwd)
completion=$source_dir/completion/zemlor
helpers=/usr/share/bash-completion/bash_completion

# Each case: the command line, with the cursor at its end; a tab; the words
# of COMPREPLY, sorted, joined by blanks ('' for none).
cases=$(
    cat <<'EOF'
zemlor 	B.Q-A a.q-a check lsp paths simulate sub
zemlor ch	check
zemlor s	simulate sub
zemlor -	--help --version
zemlor --help 	
zemlor check 	B.Q-A a.q-a sub
zemlor check a	a.q-a
zemlor check b	
zemlor check B	B.Q-A
zemlor check n	
zemlor check -	--fail-on= --format= --help --severity= --version
zemlor check --f	--fail-on= --format=
zemlor check --format=	json sarif text
zemlor check --format=j	json
zemlor check --format 	json sarif text
zemlor check --severity=	error note warning
zemlor check --fail-on=w	warning
zemlor check --fail-on 	error note warning
zemlor check --format=text 	B.Q-A a.q-a sub
zemlor check -- -	
zemlor check -- 	B.Q-A a.q-a sub
zemlor simulate -	--answers= --asw= --color= --expect= --flags= --help --level= --listing= --version
zemlor simulate --color=	always auto never
zemlor simulate --color 	always auto never
zemlor simulate --answers=	B.Q-A a.q-a notes.txt sub
zemlor simulate --answers 	B.Q-A a.q-a notes.txt sub
zemlor simulate --asw=n	notes.txt
zemlor simulate --listing 	B.Q-A a.q-a notes.txt sub
zemlor simulate --expect=	B.Q-A a.q-a notes.txt sub
zemlor simulate --flags 	
zemlor simulate --level=	
zemlor simulate 	B.Q-A a.q-a sub
zemlor simulate --format=	
zemlor paths -	--flags= --format= --help --level= --out= --version
zemlor paths --format=	json text
zemlor paths --out=	sub
zemlor paths --out 	sub
zemlor paths --color=	
zemlor paths 	B.Q-A a.q-a sub
zemlor lsp 	
zemlor lsp -	--help --stdio --version
zemlor lsp --s	--stdio
EOF
)

# Runs the table in a fresh bash; $1 names the set-up, which the second
# argument (a file to source first, or nothing) makes.
run_table() {
    local mode=$1 preload=$2
    MODE=$mode PRELOAD=$preload COMPLETION=$completion CASES=$cases bash -c '
        [ -n "$PRELOAD" ] && source "$PRELOAD"
        source "$COMPLETION"
        registration=$(complete -p zemlor)
        [[ $registration == *"-F _zemlor"* ]] || { echo "$MODE: zemlor is not completed by _zemlor: $registration"; exit 1; }
        # The words of a line as bash makes them: split at blanks, and at
        # every "=" (a word of its own), as COMP_WORDBREAKS holds it.
        words_of() {
            local line=$1 word part
            COMP_WORDS=()
            for word in $line; do
                while [[ $word == *=* ]]; do
                    part=${word%%=*}
                    [ -n "$part" ] && COMP_WORDS+=("$part")
                    COMP_WORDS+=("=")
                    word=${word#*=}
                done
                [ -n "$word" ] && COMP_WORDS+=("$word")
            done
            [[ $line == *" " ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        }
        failures=0 count=0
        while IFS=$'\''\t'\'' read -r line expected; do
            words_of "$line"
            COMP_LINE=$line COMP_POINT=${#line}
            COMPREPLY=()
            _zemlor zemlor "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
            got=$(printf "%s\n" "${COMPREPLY[@]}" | sed "/^$/d" | LC_ALL=C sort | tr "\n" " ")
            got=${got% }
            count=$((count + 1))
            if [ "$got" != "$expected" ]; then
                echo "$MODE: \"$line\": expected [$expected], got [$got]"
                failures=$((failures + 1))
            fi
        done <<<"$CASES"
        [ "$failures" -eq 0 ] || exit 1
        echo "$MODE: $count command lines complete as expected"
    '
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch a.q-a B.Q-A notes.txt
mkdir sub
touch sub/inner.q-a

status=0
run_table "plain bash" "" || status=1
if [ -f "$helpers" ]; then
    run_table "with bash-completion" "$helpers" || status=1
else
    echo "bash-completion is not installed: its helpers were not tried"
fi
exit $status
