/*
 * Checks that formatting rewrites a script in its canonical form, changes no more lines than it
 * must, and refuses a script that could not be kept whole. Each test wraps a TextDocument in a
 * ScriptView and passes it to formattingEdits. The first compares the text after the edits are
 * applied, in both encodings; the second looks at the range of the edit itself; the third expects
 * a RequestError in place of edits.
 */
#include <gtest/gtest.h>

#include "lsp/features.h"
#include "unit/lsp/text_edit.h"

namespace {

// The document after the edits of formatting, applied as a client applies
// them (the server sends one edit at most).
std::string formatted(const std::string& text,
                      PositionEncoding encoding = PositionEncoding::Utf16) {
    TextDocument document(text, 1);
    const ScriptView view(document, encoding);
    const Json edits = formattingEdits(view);
    EXPECT_LE(edits.size(), 1U);
    for (const Json& edit : edits) {
        // The ranges of a set of edits refer to the text before any of them, so applying them in
        // turn is right only while there is one at most, which the check above holds.
        applyEdit(document, edit, encoding);
    }
    return document.text();
}

struct FormattingCase {
    const char* what;
    std::string before;
    std::string after;
};

TEST(Formatting, GivesWhatTheWriterWritesAfterTheReaderRead) {
    // The cases also fix what must survive: CR LF line ends stay CR LF, and an empty line between
    // commands stays. Two commands on one line are split, and a last line without an end gets one.
    const FormattingCase cases[] = {
        {"keywords as the table spells them", "display \"x\"\nENDIF\n", "Display \"x\"\nEndif\n"},
        {"one command per line, blank lines empty", "Clearscreen Quit\n   \nQuit\n",
         "Clearscreen\nQuit\n\nQuit\n"},
        {"the document's own line ends", "quit\r\nQuit\r\n", "Quit\r\nQuit\r\n"},
        {"a last line ended", "Quit\nquit", "Quit\nQuit\n"},
        {"code page 437 text kept, lines around the change untouched",
         "Display \"caf\xC3\xA9 \xE2\x95\x94\"\nelse\nDisplay \"\xC3\xBC\"\n",
         "Display \"caf\xC3\xA9 \xE2\x95\x94\"\nElse\nDisplay \"\xC3\xBC\"\n"},
        {"nothing to do", "Ask 10 1\n\nQuit\n", "Ask 10 1\n\nQuit\n"},
    };
    for (const FormattingCase& c : cases) {
        EXPECT_EQ(formatted(c.before), c.after) << c.what;
        EXPECT_EQ(formatted(c.before, PositionEncoding::Utf8), c.after) << c.what << " (utf-8)";
    }
}

TEST(Formatting, TouchesOnlyTheLinesThatChange) {
    const TextDocument document("Quit\nquit\nQuit\n", 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    const Json edits = formattingEdits(view);
    ASSERT_EQ(edits.size(), 1U);
    EXPECT_EQ(rangeFrom(edits[0]["range"]), (Range{{1, 0}, {2, 0}}));
    EXPECT_EQ(edits[0]["newText"], "Quit\n");
}

TEST(Formatting, RefusesWhatASaveWouldNotKeep) {
    const std::string cases[] = {
        "Display \"" + std::string(300, 'x') + "\"\n",  // cut to fit a line of the store
        "Display \"\xE2\x82\xAC\"\n",                   // the euro sign, not in the code page
        "Quit\rQuit\n",                                 // a CR alone, dropped by the reader
    };
    for (const std::string& text : cases) {
        const TextDocument document(text, 1);
        const ScriptView view(document, PositionEncoding::Utf16);
        try {
            formattingEdits(view);
            // Reached only when no exception came, which is the failure here; an exception of
            // another type passes the handler and fails the test as well.
            ADD_FAILURE() << "formatted: " << text;
        } catch (const RequestError& error) {
            EXPECT_EQ(error.code(), error_code::REQUEST_FAILED);
            EXPECT_EQ(std::string(error.what()).rfind("The script is not formatted: ", 0), 0U)
                << error.what();
        }
    }
}

}  // namespace
