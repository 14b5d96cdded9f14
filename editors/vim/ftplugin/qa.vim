" Vim filetype plugin
" Language: questionnaire scripts (*.q-a)

if exists("b:did_ftplugin")
  finish
endif
let b:did_ftplugin = 1

" Written back as it was read: code page 437, CR LF, and no line end added
" to a last line that had none. A script read by ftdetect/qa.vim already has
" these; a new one gets them here (and keeps them if the file type is changed). Only a value that differs is set, so that
" a buffer just read is not marked as changed.
if &l:fileencoding !=# "cp437"
  setlocal fileencoding=cp437
endif
if &l:fileformat !=# "dos"
  setlocal fileformat=dos
endif
setlocal nofixendofline

" :make checks the script; its findings read FILE:LINE:COL: SEVERITY: MESSAGE [CODE].
setlocal makeprg=zemlor\ check\ %
setlocal errorformat=%f:%l:%c:\ %trror:\ %m,%f:%l:%c:\ %tarning:\ %m,%f:%l:%c:\ %tote:\ %m,%-G%.%#

let b:undo_ftplugin = "setlocal fixendofline< makeprg< errorformat<"
