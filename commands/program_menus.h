#pragma once
// The program's menus: the bar on row 1, a pull-down under each of its
// titles and the nested menu of "Test condition", each item with the dialog
// it opens and the command that dialog writes. Adding a menu item is a row
// here and its dialog.
#include "editor/menu_table.h"

const MenuTable& programMenuTable();
