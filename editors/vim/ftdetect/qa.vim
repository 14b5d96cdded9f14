" Questionnaire scripts: *.q-a in any letter case.
"
" A script is a DOS file in code page 437. 'fileencodings' and 'fileformats'
" are global and tell how a file is read, so they are set just for the read of
" a script and put back after it.
function! s:QaReadPre() abort
  let s:qa_saved = [&fileencodings, &fileformats]
  set fileencodings=cp437 fileformats=dos
endfunction

function! s:QaReadPost() abort
  if exists("s:qa_saved")
    let [&fileencodings, &fileformats] = s:qa_saved
    unlet s:qa_saved
  endif
endfunction

augroup qa_ftdetect
  autocmd!
  autocmd BufReadPre,FileReadPre *.[qQ]-[aA] call s:QaReadPre()
  autocmd BufReadPost,FileReadPost *.[qQ]-[aA] call s:QaReadPost()
  autocmd BufNewFile,BufRead *.[qQ]-[aA] setfiletype qa
augroup END
