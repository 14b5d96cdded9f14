#pragma once
// A file name as a line of text for a person or an editor shows it. A name
// may hold any byte but '/' and NUL: a line feed in it would end the line
// early and make what follows look like a line of its own (a finding, a
// summary), and other control characters move the cursor or wipe what a
// terminal shows. So each control character (bytes below 0x20, and DEL) is
// written as C writes it in a string literal, as GNU tools do: \a \b \t \n
// \v \f \r, and any other as \ooo, a backslash and three octal digits (\033
// for ESC, \177 for DEL). Every other byte is written as it is, a backslash
// among them, so that ordinary names, and the quickfix lists that read them,
// are unchanged. JSON and SARIF escape names their own way and need none of
// this.
#include <string>
#include <string_view>

std::string nameInText(std::string_view name);
