#pragma once
// The framed boxes of the start menu and the main flow: a border row, one row
// per text, a border row, all in one attribute. Texts are padded with blanks
// (or cut) to the inside of the box, right after the left side.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/frames.h"

// The start menu's name for the frame styles.
using BoxFrame = FrameStyle;

// A box width columns wide, sides included, from (top, left).
void drawBox(int top, int left, int width, std::span<const std::string_view> texts, int attr,
             BoxFrame frame);
inline void drawBox(int top, int left, int width, std::initializer_list<std::string_view> texts,
                    int attr, BoxFrame frame) {
    drawBox(top, left, width, std::span(texts.begin(), texts.size()), attr, frame);
}

// drawBox, then a wait for any key: the way the start menu tells the user
// something and lets them read it.
void showNoticeBox(int top, int left, int width, std::initializer_list<std::string_view> texts,
                   int attr, BoxFrame frame);

// What the box of a failed save or copy says became of the file, after its
// name where there is one.
constexpr char NOTHING_WRITTEN[] = "Nothing was written.";
constexpr char LEFT_AS_IT_WAS[] = " on the disk is as it was.";
constexpr char NOT_A_SCRIPT_LEFT_ALONE[] = " is not a script file: it was left alone.";

// The longest text that a centred notice shows whole.
constexpr std::size_t NOTICE_TEXT_MAX = 76;

// A file name of at most width characters: a longer one keeps its start and
// its extension, joined by "~", so that a box still shows the reason around it.
std::string shortName(std::string_view name, std::size_t width);

// before, the name and after as one text that fits a centred notice, the name
// shortened as far as that needs (to 12 characters at least).
std::string lineWithName(std::string_view before, std::string_view name, std::string_view after);

// A double-line box of texts of any length, centred on the screen's width,
// with a blank on each side of the longest text (cut to the screen's width);
// waits for a key.
void showCentredNotice(int top, const std::vector<std::string>& texts, int attr);
