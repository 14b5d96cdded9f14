#include "editor/undo_history.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

#include "editor/editor_state.h"
#include "editor/session_store.h"
#include "editor/status_line.h"
#include "platform/host_memory.h"

namespace {

// One change of the store. The copy kinds keep no text: the lines they
// copy are in the store whenever the edit is made or taken back.
struct LineEdit {
    enum class Kind {
        Inserted,        // after put in at `at`
        Removed,         // before taken out at `at`
        Replaced,        // before written over by after at `at`
        CopiesInserted,  // count lines that stood at from put in at `at`
        CopiesRemoved,   // count lines taken out at `at`, copies of those at from after it
    };
    Kind kind = Kind::Inserted;
    int at = 0;
    int from = 0;
    int count = 1;
    bool newLines = false;  // CopiesInserted: the copies have no file line
    ScriptLine before{};
    ScriptLine after{};
};

// Where the user is, as far as a step puts it back.
struct EditorPlace {
    int cursorLine = 0;
    int topLine = 0;
    bool blockStartSet = false;
    bool blockEndSet = false;
    int blockStart = 0;
    int blockEnd = 0;
};

struct RestoreBuffer {
    CommandCode code = CMD_ASK;
    std::array<char, SCRIPT_TEXT_SIZE> text{};

    bool operator==(const RestoreBuffer& other) const {
        return code == other.code && text == other.text;
    }
};

// A move, the largest operation, is a copy and the removal of its source.
constexpr int MOST_EDITS = 2;

struct Step {
    std::array<LineEdit, MOST_EDITS> edits;
    int editCount = 0;
    EditorPlace before;
    EditorPlace after;
    bool bufferChanged = false;  // Del and Alt-R
    RestoreBuffer bufferBefore;
    RestoreBuffer bufferAfter;
};

EditorPlace placeNow() {
    const EditorState& e = editorState;
    return {e.cursorLine, e.topLine, e.blockStartSet, e.blockEndSet, e.blockStart, e.blockEnd};
}

void putPlace(const EditorPlace& place) {
    EditorState& e = editorState;
    e.cursorLine = place.cursorLine;
    e.topLine = place.topLine;
    e.blockStartSet = place.blockStartSet;
    e.blockEndSet = place.blockEndSet;
    e.blockStart = place.blockStart;
    e.blockEnd = place.blockEnd;
}

RestoreBuffer bufferNow() {
    return {editorState.deletedCode, editorState.deletedText};
}

void putBuffer(const RestoreBuffer& buffer) {
    editorState.deletedCode = buffer.code;
    editorState.deletedText = buffer.text;
}

// Puts in at `to` copies of the count lines that stand at from, as new
// lines of no file line or keeping those of the lines copied. The two ranges
// never overlap: a block is never copied into itself.
void insertCopies(int from, int count, int to, bool newLines) {
    lineStore.openPlaces(to, count);
    int source = from >= to ? from + count : from;
    ScriptLine* lines = lineStore.lines.get();
    std::copy(lines + source, lines + source + count, lines + to);
    if (newLines) {
        clearFileLines(lineStore, to, count);
    }
}

void insertLine(int at, const ScriptLine& line) {
    lineStore.openPlaces(at, 1);
    lineStore.lines[at] = line;
}

void makeEdit(const LineEdit& edit) {
    switch (edit.kind) {
        case LineEdit::Kind::Inserted:
            insertLine(edit.at, edit.after);
            break;
        case LineEdit::Kind::Removed:
            lineStore.removeLines(edit.at, 1);
            break;
        case LineEdit::Kind::Replaced:
            lineStore.lines[edit.at] = edit.after;
            break;
        case LineEdit::Kind::CopiesInserted:
            insertCopies(edit.from, edit.count, edit.at, edit.newLines);
            break;
        case LineEdit::Kind::CopiesRemoved:
            lineStore.removeLines(edit.at, edit.count);
            break;
    }
}

void takeBackEdit(const LineEdit& edit) {
    switch (edit.kind) {
        case LineEdit::Kind::Inserted:
            lineStore.removeLines(edit.at, 1);
            break;
        case LineEdit::Kind::Removed:
            insertLine(edit.at, edit.before);
            break;
        case LineEdit::Kind::Replaced:
            lineStore.lines[edit.at] = edit.before;
            break;
        case LineEdit::Kind::CopiesInserted:
            lineStore.removeLines(edit.at, edit.count);
            break;
        case LineEdit::Kind::CopiesRemoved:
            insertCopies(edit.from, edit.count, edit.at, false);
            break;
    }
}

// The kept steps, oldest first, in a ring of `room` records: the first
// `done` can be undone, the rest up to `kept` redone. A record, once
// allocated, is used again for later steps.
struct History {
    std::array<std::unique_ptr<Step>, UNDO_STEPS_KEPT> ring;
    int room = UNDO_STEPS_KEPT;
    int oldest = 0;
    int kept = 0;
    int done = 0;
    // The step being recorded, and how deep its operations are nested.
    Step recording;
    int depth = 0;
    bool recordingFailed = false;  // more edits than a step holds

    std::unique_ptr<Step>& record(int index) { return ring[(oldest + index) % room]; }
};

History history;

void forgetSteps() {
    history.oldest = 0;
    history.kept = 0;
    history.done = 0;
}

LineEdit& nextEdit() {
    Step& step = history.recording;
    if (step.editCount == MOST_EDITS) {
        history.recordingFailed = true;
        return step.edits[MOST_EDITS - 1];  // written over; the step is not kept
    }
    return step.edits[step.editCount++];
}

// The record for a new step after the steps done, the steps undone dropped;
// null when there is no memory for it.
Step* recordForNewStep() {
    history.kept = history.done;
    if (history.room == 0) {
        return nullptr;
    }
    if (history.kept == history.room) {
        history.oldest = (history.oldest + 1) % history.room;
        --history.kept;
        --history.done;
    }
    std::unique_ptr<Step>& record = history.record(history.kept);
    if (!record) {
        record.reset(new (std::nothrow) Step);
    }
    return record.get();
}

}  // namespace

int undoStepsFor(std::uint64_t freeBytes) {
    std::uint64_t fitting = freeBytes / 2 / sizeof(Step);
    return static_cast<int>(std::min<std::uint64_t>(fitting, UNDO_STEPS_KEPT));
}

void startUndoHistory(int steps) {
    releaseUndoHistory();
    history.room = std::clamp(steps, 0, UNDO_STEPS_KEPT);
}

void startUndoHistory() {
    startUndoHistory(undoStepsFor(hostFreeMemoryBytes()));
}

void releaseUndoHistory() {
    for (std::unique_ptr<Step>& record : history.ring) {
        record.reset();
    }
    history.room = UNDO_STEPS_KEPT;
    forgetSteps();
    history.depth = 0;
}

void beginUndoStep() {
    if (history.depth++ > 0) {
        return;
    }
    Step& step = history.recording;
    step.editCount = 0;
    step.before = placeNow();
    step.bufferBefore = bufferNow();
    history.recordingFailed = false;
}

void noteLineInserted(int at) {
    LineEdit& edit = nextEdit();
    edit.kind = LineEdit::Kind::Inserted;
    edit.at = at;
    edit.after = lineStore.lines[at];
}

void noteLineRemoved(int at, const ScriptLine& line) {
    LineEdit& edit = nextEdit();
    edit.kind = LineEdit::Kind::Removed;
    edit.at = at;
    edit.before = line;
}

void noteLineReplaced(int at, const ScriptLine& before) {
    LineEdit& edit = nextEdit();
    edit.kind = LineEdit::Kind::Replaced;
    edit.at = at;
    edit.before = before;
    edit.after = lineStore.lines[at];
}

void noteLinesCopied(int from, int count, int to, bool newLines) {
    LineEdit& edit = nextEdit();
    edit.kind = LineEdit::Kind::CopiesInserted;
    edit.at = to;
    edit.from = from;
    edit.count = count;
    edit.newLines = newLines;
}

void noteCopiesRemoved(int first, int count, int copyAt) {
    LineEdit& edit = nextEdit();
    edit.kind = LineEdit::Kind::CopiesRemoved;
    edit.at = first;
    edit.from = copyAt;
    edit.count = count;
}

void endUndoStep() {
    if (history.depth == 0 || --history.depth > 0) {
        return;
    }
    Step& step = history.recording;
    if (step.editCount == 0) {
        return;
    }
    step.after = placeNow();
    step.bufferAfter = bufferNow();
    step.bufferChanged = !(step.bufferAfter == step.bufferBefore);
    Step* record = history.recordingFailed ? nullptr : recordForNewStep();
    if (record == nullptr) {
        forgetSteps();
        tellNoMemoryToUndo();
        return;
    }
    *record = step;
    ++history.kept;
    ++history.done;
}

bool undoStep() {
    if (history.done == 0) {
        return false;
    }
    const Step& step = *history.record(--history.done);
    for (int i = step.editCount - 1; i >= 0; --i) {
        takeBackEdit(step.edits[i]);
    }
    putPlace(step.before);
    if (step.bufferChanged) {
        putBuffer(step.bufferBefore);
    }
    return true;
}

bool redoStep() {
    if (history.done == history.kept) {
        return false;
    }
    const Step& step = *history.record(history.done++);
    for (int i = 0; i < step.editCount; ++i) {
        makeEdit(step.edits[i]);
    }
    putPlace(step.after);
    // The page as it stood when the change was made; the caller's redraw
    // follows the cursor from there, as it did after the change.
    editorState.topLine = step.before.topLine;
    if (step.bufferChanged) {
        putBuffer(step.bufferAfter);
    }
    return true;
}
