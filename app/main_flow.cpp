#include "app/main_flow.h"

#include "app/banners.h"
#include "app/configuration.h"
#include "screen/screen.h"

namespace {

void startUp() {
    checkVideoMode();
    clearScreen();
    readConfiguration();
    showTitleScreen();
}

}  // namespace

void runMain() {
    startUp();
    showFarewellScreen();
}
