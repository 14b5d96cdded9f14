#pragma once
// Reads "ZEM.CFG" from the current directory: its third line names the
// script directory. A missing file leaves the directory empty (the current
// directory); a named path under which nothing exists shows an error screen,
// waits for a key and ends the program.
void readConfiguration();
