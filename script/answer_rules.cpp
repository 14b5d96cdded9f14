/*
 * Holds answer lengths within fixed limits and matches typed characters against a list of choices,
 * with no state kept between calls.
 */
#include "script/answer_rules.h"

#include <algorithm>
#include <cstdint>

#include "platform/cp437.h"
#include "script/field_limits.h"
#include "script/letter_case.h"

std::size_t longestAnswer(int maximum) {
    return static_cast<std::size_t>(std::clamp(maximum, 0, ANSWER_MAX));
}

int shortestAnswer(int maximum, int minimum) {
    // With a maximum of 0, a minimum of 3 becomes 0; a negative minimum stays negative here, and
    // answerLengths raises it to 0.
    return std::min(minimum, static_cast<int>(longestAnswer(maximum)));
}

AnswerLengths answerLengths(const AskValues& ask) {
    const int maximum = ask.maximum.value_or(0);
    const int shortest = shortestAnswer(maximum, ask.minimum.value_or(0));
    return {static_cast<std::size_t>(std::max(shortest, 0)), longestAnswer(maximum)};
}

bool isOneOfChoices(std::string_view choices, char typed) {
    const char wanted = lowerLetter(typed);
    return std::any_of(choices.begin(), choices.end(),
                       [wanted](char choice) { return lowerLetter(choice) == wanted; });
}

bool canBeChosen(std::string_view choices, bool highTyped) {
    return std::any_of(choices.begin(), choices.end(), [highTyped](char ch) {
        // Made unsigned first: a plain char can be negative for codes above 127 and would then
        // pass the test against 0x80.
        auto code = static_cast<std::uint8_t>(ch);
        return isTypedTextCode(code) && (code < 0x80 || highTyped);
    });
}
