#pragma once
// Finding a text in the script: Ctrl-F asks for the text and goes to the
// next line whose display form holds it; F7 and Ctrl-N go on to the next
// one without asking again.

// Asks for the text (the last one looked for stands in the field) and makes
// the next line holding it the current line. A text no line holds is told
// with "not found" and asked again; an empty field leaves everything as it was.
void findText();
// Goes to the next line holding the text looked for last. Before any text
// was asked for, and when no line holds it any more, it asks as findText does.
void findNextText();
