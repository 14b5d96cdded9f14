#pragma once
// The program's spine: start-up once, then editing runs without end, each
// from the start menu through the editor to the save question.
#include <string>

// The program's entry. Does not return; the program ends in the start menu or
// on a fatal error.
[[noreturn]] void runMain();

// What start-up defines once, after the title screen: the menus, the two
// full-screen save areas (slots 15 and 16), and the links from the editor to
// the dialogs and the simulator, from a hangup to the rescue of the open
// script, and from a fatal error of the script document to its screen.
void wireProgram();

// The program on one script named by its host path: no configuration file,
// no title screen, no start menu; the editor opens the script at once (a new
// one when nothing is there yet), and after the save question the program
// ends through the farewell screen.
[[noreturn]] void runMainOnFile(const std::string& path);

// One editing run: the start menu, the script created or loaded, the editor,
// the save question, and the screen cleared for the next run.
void runEditingRun();
