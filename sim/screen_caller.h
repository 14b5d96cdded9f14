#pragma once
// The caller of F2: the caller window, the status row and the keyboard.
#include <optional>
#include <string>
#include <string_view>

#include "run/caller_side.h"
#include "sim/caller_window.h"

class ScreenCaller final : public CallerSide {
  public:
    void newLine() override { callerWindow.newLine(); }
    void putChar(char ch, int attr) override { callerWindow.putChar(ch, attr); }
    void showText(std::string_view text, int attr) override { callerWindow.showText(text, attr); }
    void clear() override { callerWindow.clear(); }
    void showFlag(int set, int number, bool on) override;
    void showSecurityLevel(std::string_view level) override;
    std::optional<std::string> askAnswer(int line, int maximum, int minimum) override;
    std::optional<char> getChoice(int line, std::string_view choices) override;
    bool typesHighCharacters() const override;

    // The window the run wrote in, where the closing goes on.
    CallerWindow& window() { return callerWindow; }

  private:
    CallerWindow callerWindow;
};
