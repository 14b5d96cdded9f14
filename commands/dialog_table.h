#pragma once
// The command dialogs as the editor's menu items start them.
#include "editor/editor_hooks.h"

DialogActions programDialogs();
