/*
 * Defines the one line store that the editor's files share.
 */
#include "editor/session_store.h"

LineStore lineStore;
