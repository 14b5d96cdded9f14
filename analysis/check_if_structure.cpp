#include "analysis/check_if_structure.h"

#include <string>

namespace {

struct OpenIf {
    int line;
    bool sawElse = false;
};

Finding structureFinding(int line, std::string message) {
    return {line, "if-structure", std::move(message)};
}

}  // namespace

std::vector<Finding> ifStructureFindings(const LineStore& store,
                                         const std::vector<int>& recordLines) {
    std::vector<Finding> findings;
    std::vector<OpenIf> open;
    for (int i = 0; i < store.count; ++i) {
        int line = recordLines[static_cast<std::size_t>(i)];
        switch (store.lines[i].code) {
            case CMD_IF:
                open.push_back({line});
                break;
            case CMD_ELSE:
                if (open.empty()) {
                    findings.push_back(structureFinding(line, "Else without an open If"));
                } else if (open.back().sawElse) {
                    findings.push_back(structureFinding(
                        line, "second Else in the If of line " + std::to_string(open.back().line)));
                } else {
                    open.back().sawElse = true;
                }
                break;
            case CMD_ENDIF:
                if (open.empty()) {
                    findings.push_back(structureFinding(line, "Endif without an open If"));
                } else {
                    open.pop_back();
                }
                break;
            default:
                break;
        }
    }
    for (const OpenIf& unclosed : open) {
        findings.push_back(structureFinding(unclosed.line, "If never closed by an Endif"));
    }
    return findings;
}
