#pragma once
// The attributes a run shows its own words in, besides the script's colour:
// the simulator's remarks, the text of a LogEntry, and the caller's typing.
constexpr int NOTE_ATTR = 112;    // black on light grey
constexpr int LOG_TEXT_ATTR = 7;  // light grey on black
constexpr int TYPED_ATTR = 15;    // bright white on black
