#include "app/copy_script.h"

#include <cstdio>

#include "platform/host_files.h"

int copyScriptFile(std::string_view sourcePath, std::string_view destPath) {
    std::FILE* source = openHostFile(sourcePath, "rb");
    if (source == nullptr) {
        return 0;
    }
    std::FILE* dest = openHostFile(destPath, "wb");
    if (dest == nullptr) {
        std::fclose(source);
        return 0;
    }
    // A copy that did not reach the disk whole is no copy: a full disk must
    // not be reported as success.
    bool complete = true;
    char block[8192];
    std::size_t got;
    while (complete && (got = std::fread(block, 1, sizeof block, source)) > 0) {
        complete = std::fwrite(block, 1, got, dest) == got;
    }
    complete = complete && !std::ferror(source);
    std::fclose(source);
    complete = std::fclose(dest) == 0 && complete;
    return complete ? 1 : 0;
}
