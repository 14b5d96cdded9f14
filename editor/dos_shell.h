#pragma once
// F10: the command interpreter, with the terminal handed over to it.
void runDosShell();
