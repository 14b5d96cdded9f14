#pragma once
// The editor's key handlers: the extended keys and the control characters
// the menu bar passes on.

// Acts on the scan code of an extended key; keys it does not know are ignored.
void handleEditorKey(int scanCode);
// Acts on a control character (Ctrl and a letter), given as its whole BIOS
// key code and told apart by its character code; others are ignored.
void handleEditorControlKey(int key);
