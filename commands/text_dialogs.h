#pragma once
// Display and LogEntry: one free line of text in a panel across the whole
// screen, stored between double quotes.

void displayDialog(int cursorLine);
void logEntryDialog(int cursorLine);
