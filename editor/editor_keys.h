#pragma once
// The editor's key handlers: the extended keys and the control keys the
// menu bar passes on.

// Acts on the scan code of an extended key; keys it does not know are ignored.
void handleEditorKey(int scanCode);
// Acts on the BIOS code of a control key (Ctrl-Z undo, Ctrl-Y redo); keys it
// does not know are ignored.
void handleEditorControlKey(int key);
