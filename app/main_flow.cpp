#include "app/main_flow.h"

#include "platform/program_exit.h"

void runMain() { endProgram(0); }
