#pragma once
// The changes of the script that undo takes back and redo makes again.
//
// Every operation that changes the line store is one step: a dialog's line
// written, Del, Alt-R, a block copied or moved. A step keeps what it changed
// (the line put in, taken out or written over; for a block only where its
// lines were copied from, since they are still in the store), never the whole
// store, and with it the cursor, the page, the block marks and the restore
// buffer as they stood before and after the change. Undo puts all of these
// back as they were before the step; redo as they were after it. A new step
// after undos drops the steps undone.
//
// The history belongs to the script being edited: the main flow starts it
// empty for every editing run.
#include <cstdint>

#include "script/script_line.h"

// The most steps kept: the step after them drops the oldest.
constexpr int UNDO_STEPS_KEPT = 1000;

// How many steps the history may keep when freeBytes can still be
// allocated: UNDO_STEPS_KEPT, or fewer when their records would take more
// than half of it.
int undoStepsFor(std::uint64_t freeBytes);

// An empty history for a new script, keeping at most steps steps (none: no
// change can be undone, and each says so).
void startUndoHistory(int steps);
// An empty history with the room of the memory free now.
void startUndoHistory();
// Frees every kept step; the history is empty, with room for
// UNDO_STEPS_KEPT, as at program start.
void releaseUndoHistory();

// Recording, by the operations that change the store: a step begins before
// the operation changes anything and ends once it is done; what it does in
// between is noted as it happens, in order. Steps begun inside a step are
// part of it. An operation that ends up changing nothing leaves no step.
void beginUndoStep();
// The line now at `at` was put in; the lines from there on moved one on.
void noteLineInserted(int at);
// The line that stood at `at` was taken out; the later lines moved back.
void noteLineRemoved(int at, const ScriptLine& line);
// The line at `at` was written over; before is what it held.
void noteLineReplaced(int at, const ScriptLine& before);
// count lines that stood at from were copied in at `to`: as new lines of no
// file line (a copy), or keeping their file lines (the first half of a move).
void noteLinesCopied(int from, int count, int to, bool newLines);
// count lines were taken out at first, lines that stand once more, copied,
// at copyAt now that they are out.
void noteCopiesRemoved(int first, int count, int copyAt);
// Keeps the step that changed the store. When there is no memory for it,
// the user is told on the status row; the change stays, and the steps
// before it are forgotten, since they no longer lead back from here.
void endUndoStep();

// Undo and redo: false, with nothing changed, when there is no step to take
// back or make again. The cursor goes on the line the step changed and the
// page as it stood then; drawing it is the caller's.
bool undoStep();
bool redoStep();
