/*
 * Resets the layer through noteScriptClosed and by emptying scriptDirectory in place.
 */
#include "app/app_reset.h"

#include "app/hangup_rescue.h"
#include "app/script_directory.h"

void resetAppLayer() {
    noteScriptClosed();
    scriptDirectory.clear();
}
