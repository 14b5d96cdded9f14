#pragma once
// A file named on the command line as a URI reference, for logs that name
// files by URI (SARIF).
#include <string>
#include <string_view>

// A relative path stays a relative reference; a path from the root ("/...")
// becomes a file:// URI. Every byte a path may not hold as it is (blanks,
// '%', '?', '#', ':', controls, bytes that are not ASCII...) is
// percent-encoded, so the result is ASCII.
std::string fileUriReference(std::string_view path);
