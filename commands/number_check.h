#pragma once
// The check of every typed number: the leading part of the typing, after any
// blanks, read as a decimal number with a fraction allowed. The typing itself
// is what goes into the line; the number only decides whether it may.
#include <optional>
#include <string_view>

// The number that the typing starts with ("3.", " 12", "5x", "-1", "2.5"),
// or nothing when no digit stands where the number should begin.
std::optional<double> leadingNumber(std::string_view typing);

// True when the leading number lies within low..high, both ends included.
bool numberInRange(std::string_view typing, double low, double high);
