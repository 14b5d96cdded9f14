#pragma once
// If, SetFlag and SetSecurity: the dialogs that test an answer and change the
// caller's flags and security level.

void ifDialog(int cursorLine);
void setFlagDialog(int cursorLine);
void setSecurityDialog(int cursorLine);
