#pragma once
// What every command dialog draws and asks: its single-line box with the
// command's name set into the top border, messages and questions over a
// border, and the one-key answer to a save question.
// Boxes, prompts and blank box rows are white on blue, typed fields red on
// grey, messages, save questions and confirm-only boxes white on red.
#include "screen/attributes.h"
#include "screen/frames.h"

constexpr int DIALOG_TOP_ROW = 10;

// A box from column left, width cells wide (both sides included). The top
// border holds titleLead line characters, then the title.
struct DialogBox {
    int left;
    int width;
    int titleLead;
    const char* title;
    int attr = ATTR_WHITE_ON_BLUE;

    Frame frame() const { return {left, width, attr}; }
};

void drawTopBorder(const DialogBox& box, int row);
// A row between the two side bars: the text, padded with blanks (or cut) to
// the inside of the box; blanks only when the text is null.
void drawBoxRow(const DialogBox& box, int row, const char* inside = nullptr);
void drawBottomBorder(const DialogBox& box, int row);
// A line across the box, joined to both sides.
void drawDivider(const DialogBox& box, int row);

// A line of line characters across the whole screen, with the title set
// in after titleLead of them when there is one.
void drawPanelLine(int row, int titleLead = 0, const char* title = nullptr);

// Writes a message or question in the alert colour (over a border).
void showAlert(const char* text, int row, int col);

// Reads one key: Enter, y and Y mean yes, every other key no.
bool answeredYes();

// Draws the box's bottom border again (erasing any message), writes the
// save question over it and reads the answer.
bool askToSave(const DialogBox& box, int row, int col, const char* question);
