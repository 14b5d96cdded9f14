/*
 * Connects the CallerSide interface to the free functions that draw the caller window and the
 * status row and read the keyboard. The overrides pass their arguments on unchanged and keep no
 * state here. A SimulationState takes the one instance from screenCaller as its default caller.
 */
#include "screen/screen.h"
#include "sim/caller_input.h"
#include "sim/caller_side.h"
#include "sim/caller_window.h"
#include "sim/status_row.h"

namespace {

class ScreenCaller final : public CallerSide {
  public:
    void newLine() override { callerNewLine(); }
    void putChar(char ch, int attr) override { callerPutChar(ch, attr); }
    void showText(std::string_view text, int attr) override { callerShowText(text, attr); }
    void clear() override { callerClear(); }
    // The leading :: picks the free function; without it the call would find this member again and
    // recurse.
    void showFlag(int set, int number, bool on) override { ::showFlag(set, number, on); }
    void showSecurityLevel(std::string_view level) override { ::showSecurityLevel(level); }
    void askAnswer(SimulationState& state, int maximum, std::optional<int> variable,
                   int minimum) override {
        ::askAnswer(state, maximum, variable, minimum);
    }
    void getChoice(SimulationState& state, std::string_view choices,
                   std::optional<int> variable) override {
        ::getChoice(state, choices, variable);
    }
    bool typesHighCharacters() const override { return keyboardTypesHighCharacters(); }
};

}  // namespace

CallerSide& screenCaller() {
    // Built on the first call and kept until the program ends, so a pointer held by a
    // SimulationState stays valid.
    static ScreenCaller caller;
    return caller;
}
