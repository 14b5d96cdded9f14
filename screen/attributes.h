#pragma once
// The PC text attributes the program draws with, each named once by how it
// looks. An attribute byte is background x 16 + foreground; "white" is the
// bright white 15 and "grey" the light grey 7 of the PC's sixteen colours.

constexpr int ATTR_BLACK_ON_BLACK = 0;  // rows that must look empty whatever they hold
constexpr int ATTR_NORMAL = 7;          // light grey on black: every blanking
constexpr int ATTR_LIGHT_CYAN_ON_BLACK = 11;
constexpr int ATTR_YELLOW_ON_BLACK = 14;
constexpr int ATTR_WHITE_ON_BLACK = 15;
constexpr int ATTR_BLACK_ON_BLUE = 16;
constexpr int ATTR_WHITE_ON_BLUE = 31;
constexpr int ATTR_WHITE_ON_GREEN = 47;
constexpr int ATTR_WHITE_ON_CYAN = 63;
constexpr int ATTR_YELLOW_ON_RED = 78;
constexpr int ATTR_WHITE_ON_RED = 79;
constexpr int ATTR_BLACK_ON_GREY = 112;
constexpr int ATTR_BLUE_ON_GREY = 113;
constexpr int ATTR_RED_ON_GREY = 116;
