#pragma once
// This layer's records put back as they stand when the program starts:
//   - `menuCurrentItem` (menu): the first title of the bar.
//   - `keyHandler` and `controlKeyHandler` (menu): none installed.
// A record added to this layer is put back here too.
void resetMenuLayer();
