#pragma once
// F1: the key help over the page, until a key is pressed.
void showKeyHelp();
// F10: the command interpreter, with the terminal handed over to it.
void runDosShell();
