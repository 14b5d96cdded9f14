" Vim syntax file
" Language: questionnaire scripts (*.q-a)
"
" The colours follow the way the script reader splits a line: a command starts
" at every keyword outside double quotes, and at every other bare word unless
" it begins with a digit, is ON, OFF or =, or is the one word after GetChoice
" or SetFlag. Such a word is no command and is shown as an error.

if exists("b:current_syntax")
  finish
endif

syntax case ignore

" Any bare word that the reader would make a line of its own. The items
" below, defined later, take the words that are allowed.
syntax match qaError /\%(^\|\s\)\@<=[^"[:space:]]\+/

" A word that begins with a digit stays with its command.
syntax match qaNumber /\%(^\|\s\)\@<=\d[^"[:space:]]*/

syntax match qaOperator /\%(^\|\s\)\@<==\%(\s\|$\)\@=/
syntax match qaSwitch /\%(^\|\s\)\@<=\%(on\|off\)\%(\s\|$\)\@=/

" The first word of a line that is no keyword, number or not: the whole line
" is an unknown command (a quoted first word included).
syntax match qaError /^\s*\zs[^"[:space:]]\+/
syntax region qaError start=/^\s*\zs"/ end=/"\|$/ oneline

" Texts in double quotes: within them "|" is a line break. A text left open
" runs to the end of its line.
syntax region qaString start=/"/ end=/"\|$/ oneline contains=qaBar
syntax match qaBar /|/ contained

" The keywords, as whole words in any letter case.
syntax match qaKeyword /\%(^\|\s\)\@<=\%(Ask\|Changecolor\|Clearscreen\|Display\|Endif\|If\|ListAnswer\|OutputAnswer\|PostInfo\|Quit\|SetSecurity\|Else\|LogEntry\|UpdateBoards\)\%(\s\|$\)\@=/
" GetChoice and SetFlag take one word of any form after them: the choices and
" the flag.
syntax match qaKeyword /\%(^\|\s\)\@<=GetChoice\%(\s\|$\)\@=/ nextgroup=qaChoices skipwhite
syntax match qaKeyword /\%(^\|\s\)\@<=SetFlag\%(\s\|$\)\@=/ nextgroup=qaFlag skipwhite
syntax match qaChoices /\S\+/ contained
syntax match qaFlag /\S\+/ contained

highlight default link qaKeyword Statement
highlight default link qaString String
highlight default link qaBar SpecialChar
highlight default link qaNumber Number
highlight default link qaOperator Operator
highlight default link qaSwitch Boolean
highlight default link qaChoices Identifier
highlight default link qaFlag Identifier
highlight default link qaError Error

let b:current_syntax = "qa"
