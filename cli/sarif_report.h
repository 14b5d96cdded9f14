#pragma once
// The findings of `zemlor check` as a SARIF 2.1.0 log, the form that
// code-scanning services read: one run of the tool, its rules, one result a
// finding, and the files that could not be read as notifications of the
// run's invocation, which follows the results.
#include <memory>
#include <string_view>

#include "cli/check_report.h"

// The log, written as one document indented by two, in parts: its opening up
// to the results, each file's results, and the invocation at the closing,
// ending with a line feed. version is the program's, as --version prints it.
// Files are named by URI reference (fileUriReference); regions count columns
// as the findings do, one byte one character, with the end column one past
// the last.
std::unique_ptr<CheckReport> makeSarifReport(std::string_view version);
