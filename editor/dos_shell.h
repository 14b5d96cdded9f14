#pragma once
// F10: the command interpreter, with the terminal handed over to it on a
// blank screen; the screen is put back as it was when it ends. An
// interpreter that cannot be started is told on row 24 until a key, over the
// editor's screen.
void runDosShell();
