#include "platform/platform_reset.h"

#include "platform/signals.h"

void resetPlatformLayer() {
    setHangupHandler(nullptr);
}
