/*
 * Defines one program-wide string, empty until something assigns to it.
 */
#include "script/script_directory.h"

std::string scriptDirectory;
