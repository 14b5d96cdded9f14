#pragma once
// This layer's records put back as the tests start from them:
//   - `screenBuffer` and `cursor` (screen): a blank screen in attribute 7 (the
//     program clears its screen first thing), the cursor at the top left in
//     its normal shape.
//   - `windowSlots` (windows): no slot defined.
//   - `videoModeAccepted` (screen): the video mode not yet checked.
// A record added to this layer is put back here too.
void resetScreenLayer();
