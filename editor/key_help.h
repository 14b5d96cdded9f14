#pragma once
// F1: the key help over the page, until a key is pressed.
void showKeyHelp();
