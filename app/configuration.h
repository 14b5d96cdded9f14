#pragma once
// Reads "ZEM.CFG" from the current directory: its third line names the
// script directory. A missing file leaves the directory empty (the current
// directory); a line that names no directory (nothing, or a file) shows an
// error screen, waits for a key and ends the program.
void readConfiguration();
