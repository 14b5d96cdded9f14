/*
 * Passes a run's caller requests on to the status row and keyboard functions, giving the input
 * functions its own window so that typing is echoed where the output stands.
 */
#include "sim/screen_caller.h"

#include "run/run_colours.h"
#include "screen/screen.h"
#include "sim/caller_input.h"
#include "sim/status_row.h"

static_assert(NOTE_ATTR == ATTR_BLACK_ON_GREY && LOG_TEXT_ATTR == ATTR_NORMAL &&
                  TYPED_ATTR == ATTR_WHITE_ON_BLACK,
              "a run's own words in the screen's colours");

// The leading :: is needed: without it the name would find this member again, and the call would
// recurse without end.
void ScreenCaller::showFlag(int set, int number, bool on) {
    ::showFlag(set, number, on);
}

void ScreenCaller::showSecurityLevel(std::string_view level) {
    ::showSecurityLevel(level);
}

// The keyboard always answers: an Ask and a GetChoice wait until it does.
std::optional<std::string> ScreenCaller::askAnswer(int /*line*/, int maximum, int minimum) {
    // A plain string fills the optional, so even an empty answer counts as given.
    return ::askAnswer(callerWindow, maximum, minimum);
}

std::optional<char> ScreenCaller::getChoice(int /*line*/, std::string_view choices) {
    return ::getChoice(callerWindow, choices);
}

bool ScreenCaller::typesHighCharacters() const {
    return keyboardTypesHighCharacters();
}
