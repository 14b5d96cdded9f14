#include "app/banners.h"

#include <string>

#include "platform/program_exit.h"
#include "screen/screen.h"

namespace {
constexpr char FAREWELL[] = "Thanks for using the Zemlor v2.4";
}  // namespace

void showTitleScreen() {
    putText("Zemlor v2.4", 7, 5, ATTR_LIGHT_CYAN_ON_BLACK);
    putText(" <Press any key to continue.> ", 10, 5, ATTR_BLACK_ON_GREY);
    readKeyAscii();
    clearWindow(10, 5, 10, 79);
}

void showFarewellScreen() {
    clearScreen();
    putText(FAREWELL, 10, 5, ATTR_LIGHT_CYAN_ON_BLACK);
    setCursor(23, 0);
    presentScreen();
    // The terminal's own screen comes back when the program ends, so the
    // farewell is said once more there.
    endProgram(0, std::string(FAREWELL) + "\n");
}
