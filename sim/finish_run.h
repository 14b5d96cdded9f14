#pragma once
// The closing sequence of a simulation run: the end-of-script line, the
// If/Endif mismatch report, the listing of the statements written, and the
// last key that returns to the editor.

void finishRun(int ifDepth);
