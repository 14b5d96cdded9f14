#pragma once
// The editor's own dialogs (find a text, go to a line) ask for one typed
// field in a box drawn as the command dialogs draw theirs: a single-line
// frame in white on blue with the title in its top border, the field red on
// grey, and a refusal in white on red over the bottom border while the same
// field is edited again, with the rejected typing still in it.
#include <functional>
#include <string>
#include <string_view>

struct FieldDialog {
    int left;   // the box's left column
    int width;  // both sides included
    int titleLead;
    const char* title;
    std::string note;                 // the box's first row: what the dialog tells before it asks
    const char* prompt;               // the second row, with the field right after it
    int fieldSize;                    // the field's buffer: at most fieldSize - 1 characters
    std::string openingRefusal = {};  // over the bottom border as the box opens, if any
};

// Why a typing is refused, in the words shown over the bottom border; empty
// when it is accepted.
using FieldRefusal = std::function<std::string(std::string_view typing)>;

// Saves the whole screen, draws the box and edits the field (starting from
// what the buffer holds) until a typing is accepted (true) or the field is
// left empty, by Enter on nothing or by Esc (false); then puts the screen
// back.
bool runFieldDialog(const FieldDialog& dialog, char* buffer, const FieldRefusal& refuse);
