#pragma once
// The store of the current editing run: the script the editor shows and the
// dialogs change. The main flow fills it when a script is opened (empty for a
// new one, read for an existing one) and releases it at the run's end; the
// editor, the dialogs and F2 read and change its `lines` and `count` directly.
#include "script/line_store.h"

extern LineStore lineStore;
