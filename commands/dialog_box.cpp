/*
 * Draws the command boxes by turning a DialogBox into a Frame for the frame routines, and reads
 * the one-key answers.
 */
#include "commands/dialog_box.h"

#include "screen/screen.h"

void drawTopBorder(const DialogBox& box, int row) {
    putFrameTop(box.frame(), row, box.titleLead, box.title);
}

void drawBoxRow(const DialogBox& box, int row, const char* inside) {
    putFrameText(box.frame(), row, inside != nullptr ? inside : "");
}

void drawBottomBorder(const DialogBox& box, int row) {
    putFrameBottom(box.frame(), row);
}

void drawDivider(const DialogBox& box, int row) {
    putFrameDivider(box.frame(), row);
}

void drawPanelLine(int row, int titleLead, const char* title) {
    putLine(row, 0, SCREEN_COLS, ATTR_WHITE_ON_BLUE, SINGLE_LINES.horizontal, titleLead,
            title != nullptr ? title : "");
}

void showAlert(const char* text, int row, int col) {
    putText(text, row, col, ATTR_WHITE_ON_RED);
}

bool answeredYes() {
    int key = readKeyAscii();
    // Esc is therefore a no.
    return key == ASCII_ENTER || key == 'y' || key == 'Y';
}

bool askToSave(const DialogBox& box, int row, int col, const char* question) {
    // The row must be that of the box's present bottom border, or a second border would appear.
    drawBottomBorder(box, row);
    showAlert(question, row, col);
    return answeredYes();
}
