#pragma once
// The editor's key handler: the extended keys the menu bar passes on.

// Acts on the scan code of an extended key; keys it does not know are ignored.
void handleEditorKey(int scanCode);
