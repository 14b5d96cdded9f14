" Run by vim_test.sh in a headless vim, in the directory of the sample
" scripts. Each failed check adds a line to g:failures; the last step writes
" them, or "passed", to the file named by $QA_RESULT.
let g:failures = []
let g:checks = 0

function! Check(what, got, want) abort
  let g:checks += 1
  if a:got !=# a:want
    call add(g:failures, a:what . ": got " . string(a:got) . ", want " . string(a:want))
  endif
endfunction

" The file type, for every letter case of the extension.
for s:name in ["lower.q-a", "UPPER.Q-A", "mixed.Q-a", "other.q-A"]
  execute "edit " . s:name
  call Check("filetype of " . s:name, &filetype, "qa")
  bwipeout!
endfor
edit not-a-script.qa
call Check("filetype of not-a-script.qa", &filetype, "")
bwipeout!

" The syntax group of chosen positions: line, column, group.
edit sample.q-a
let s:positions = [
      \ [1, 1, "qaKeyword"], [1, 9, "qaString"], [1, 12, "qaBar"], [1, 13, "qaString"],
      \ [2, 1, "qaKeyword"], [2, 5, "qaNumber"], [2, 8, "qaNumber"],
      \ [3, 1, "qaError"], [3, 7, "qaError"],
      \ [4, 1, "qaKeyword"], [4, 11, "qaChoices"], [4, 15, "qaNumber"],
      \ [5, 1, "qaKeyword"], [5, 9, "qaFlag"], [5, 12, "qaSwitch"],
      \ [6, 4, "qaNumber"], [6, 6, "qaOperator"], [6, 8, "qaString"],
      \ [7, 1, "qaKeyword"], [7, 10, "qaString"], [7, 20, "qaError"], [7, 27, "qaKeyword"],
      \ [8, 1, "qaKeyword"], [8, 5, "qaNumber"], [8, 11, "qaError"],
      \ [9, 1, "qaError"], [9, 4, "qaSwitch"],
      \ [10, 1, "qaKeyword"], [10, 9, "qaFlag"], [10, 12, "qaError"], [10, 15, "qaKeyword"],
      \ [11, 1, "qaError"], [12, 3, "qaError"], [13, 3, "qaKeyword"],
      \ ]
for [s:line, s:col, s:group] in s:positions
  call Check(printf("group at %d:%d (%s)", s:line, s:col, getline(s:line)[s:col - 1 :]),
        \ synIDattr(synID(s:line, s:col, 1), "name"), s:group)
endfor
bwipeout!

" Code page 437 and CR LF: read as é, written back byte for byte.
edit cp437.q-a
call Check("cp437 line 1", getline(1), "Display \"Caf\u00e9\"")
call Check("cp437 line 2", getline(2), "Quit")
call Check("cp437 fileencoding", &fileencoding, "cp437")
call Check("cp437 fileformat", &fileformat, "dos")
call Check("cp437 modified after reading", &modified, 0)
write
bwipeout!
edit noeol.q-a
write
bwipeout!
" Another file after a script is read as before.
call Check("fileencodings after a script", &fileencodings, "ucs-bom,utf-8,default,latin1")
call Check("fileformats after a script", &fileformats, "unix,dos")

" :make fills the quickfix list from zemlor check.
edit bad.q-a
call Check("makeprg", &makeprg, "zemlor check %")
silent make!
let s:got = map(getqflist(), {_, e -> [bufname(e.bufnr), e.lnum, e.col, e.type, e.text]})
call Check("quickfix list", s:got, [
      \ ["bad.q-a", 1, 1, "e", "unknown command \"Hello\" [unknown-command]"],
      \ ["bad.q-a", 2, 1, "e", "If never closed by an Endif [if-structure]"],
      \ ["bad.q-a", 2, 4, "w", "variable 1 is never assigned before this If [unassigned]"],
      \ ])

if g:checks < 40
  call add(g:failures, "only " . g:checks . " checks ran")
endif
call writefile(empty(g:failures) ? ["passed " . g:checks] : g:failures, $QA_RESULT)
qall!
