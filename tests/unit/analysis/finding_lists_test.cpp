// The lists of findings that the README and zemlor(1) give against the rule
// table: every code, in the table's order, with the severity it always has.
// (zemlor-script(5) has a test of its own, with an example of each.)
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/finding.h"

namespace {

std::vector<std::string> linesOfFile(const std::string& name) {
    std::ifstream file(std::string(ZEMLOR_SOURCE_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each rule as "code (severity)".
std::vector<std::string> ruleList() {
    std::vector<std::string> rules;
    for (const FindingRule& rule : findingRules()) {
        rules.push_back(std::string(rule.name) + " (" + severityName(rule.severity) + ")");
    }
    return rules;
}

// The rows of the README's table under "| code | severity | what it finds |".
std::vector<std::string> readmeList() {
    const std::vector<std::string> lines = linesOfFile("README.md");
    std::vector<std::string> listed;
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "| code | severity | what it finds |") {
        ++at;
    }
    for (at += 2; at < lines.size() && lines[at].starts_with("| `"); ++at) {
        const std::string& row = lines[at];
        const std::size_t codeEnd = row.find('`', 3);
        const std::size_t severityStart = row.find("| ", codeEnd) + 2;
        const std::size_t severityEnd = row.find(" |", severityStart);
        listed.push_back(row.substr(3, codeEnd - 3) + " (" +
                         row.substr(severityStart, severityEnd - severityStart) + ")");
    }
    return listed;
}

// The tags of the manual's list after "The codes, with the severity each
// always has:", up to the paragraph after it: `.BR code " (severity)"` on the
// line after each .TP.
std::vector<std::string> manualList() {
    const std::vector<std::string> lines = linesOfFile("docs/zemlor.1");
    std::vector<std::string> listed;
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "The codes, with the severity each always has:") {
        ++at;
    }
    for (++at; at < lines.size() && lines[at] != ".PP"; ++at) {
        std::string line = lines[at];
        if (lines[at - 1] != ".TP" || !line.starts_with(".BR ")) {
            continue;  // not the tag of an entry
        }
        for (std::size_t dash = line.find("\\-"); dash != std::string::npos;
             dash = line.find("\\-", dash)) {
            line.erase(dash, 1);
        }
        const std::size_t codeEnd = line.find(' ', 4);
        const std::string rest = line.substr(codeEnd);
        listed.push_back(line.substr(4, codeEnd - 4) +
                         (rest.starts_with(" \" (") && rest.ends_with(")\"")
                              ? rest.substr(2, rest.size() - 3)
                              : rest));
    }
    return listed;
}

TEST(FindingLists, TheReadmeListsEveryCodeWithItsSeverityInTheTablesOrder) {
    EXPECT_EQ(readmeList(), ruleList());
}

TEST(FindingLists, TheManualListsEveryCodeWithItsSeverityInTheTablesOrder) {
    EXPECT_EQ(manualList(), ruleList());
}

}  // namespace
