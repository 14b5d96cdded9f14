#include "commands/dialog_box.h"

#include "screen/screen.h"

namespace {

constexpr int SCREEN_WIDTH = 80;

void drawEdge(const DialogBox& box, int row, char leftEnd, char rightEnd) {
    putCell(row, box.left, leftEnd, box.attr);
    putRepeated(LINE_HORIZONTAL, box.width - 2, row, box.left + 1, box.attr);
    putCell(row, box.left + box.width - 1, rightEnd, box.attr);
}

}  // namespace

void drawTopBorder(const DialogBox& box, int row) {
    drawEdge(box, row, CORNER_TOP_LEFT, CORNER_TOP_RIGHT);
    putText(box.title, row, box.left + 1 + box.titleLead, box.attr);
}

void drawBoxRow(const DialogBox& box, int row, const char* inside) {
    putCell(row, box.left, LINE_VERTICAL, box.attr);
    if (inside != nullptr) {
        putText(inside, row, box.left + 1, box.attr);
    } else {
        putRepeated(' ', box.width - 2, row, box.left + 1, box.attr);
    }
    putCell(row, box.left + box.width - 1, LINE_VERTICAL, box.attr);
}

void drawBottomBorder(const DialogBox& box, int row) {
    drawEdge(box, row, CORNER_BOTTOM_LEFT, CORNER_BOTTOM_RIGHT);
}

void drawDivider(const DialogBox& box, int row) {
    drawEdge(box, row, TEE_LEFT, TEE_RIGHT);
}

void drawPanelLine(int row, int titleLead, const char* title) {
    putRepeated(LINE_HORIZONTAL, SCREEN_WIDTH, row, 0, ATTR_DIALOG);
    if (title != nullptr) {
        putText(title, row, titleLead, ATTR_DIALOG);
    }
}

void showAlert(const char* text, int row, int col) {
    putText(text, row, col, ATTR_ALERT);
}

bool answeredYes() {
    int key = readKeyAscii();
    return key == ASCII_ENTER || key == 'y' || key == 'Y';
}

bool askToSave(const DialogBox& box, int row, int col, const char* question) {
    drawBottomBorder(box, row);
    showAlert(question, row, col);
    return answeredYes();
}
