#pragma once
// Ask, GetChoice and ListAnswer: the dialogs that take a variable number and
// the answer's shape.

void askDialog(int cursorLine);
void getChoiceDialog(int cursorLine);
void listAnswerDialog(int cursorLine);
