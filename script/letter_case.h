#pragma once
// Letter case as the language knows it: the program's one rule, only the
// letters A to Z have another case; every other byte, code page 437 letters
// included, stands for itself. Keywords, ON and OFF, flag letters, choices and
// If values all compare so, as file names do.
#include "platform/letter_case.h"
