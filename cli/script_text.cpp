/*
 * Chooses the output charset from the locale's codeset and puts script bytes into it, converting
 * them only for UTF-8.
 */
#include "cli/script_text.h"

#include <langinfo.h>

#include <cstdint>

#include "platform/cp437_text.h"
#include "script/letter_case.h"

namespace {

// Codesets are named "UTF-8" by glibc, but also "utf8" elsewhere.
bool namesUtf8(std::string_view codeset) {
    std::string kept;
    for (char c : codeset) {
        if (c != '-' && c != '_') {
            kept += c;
        }
    }
    // With "-" and "_" dropped and case ignored, "UTF-8", "utf8" and "UTF_8" all match.
    return equalIgnoringCase(kept, "utf8");
}

}  // namespace

OutputCharset localeCharset() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && namesUtf8(codeset) ? OutputCharset::Utf8 : OutputCharset::Bytes;
}

std::string scriptTextIn(std::string_view bytes, OutputCharset charset) {
    return charset == OutputCharset::Utf8 ? cp437ToUtf8(bytes) : std::string(bytes);
}
