/*
 * Copies the chosen files into a new temporary directory and makes it current; the destructor goes
 * back and deletes it.
 */
#include "working_copy.h"

#include <random>
#include <stdexcept>
#include <string>

namespace {

// A directory of a name no one else has yet: create_directory makes it only
// when it did not exist.
std::filesystem::path freshTemporaryDirectory() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto name = "zemlor-pictures-" + std::to_string(random());
        std::filesystem::path path = std::filesystem::temp_directory_path() / name;
        if (std::filesystem::create_directory(path)) {
            return path;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

}  // namespace

WorkingCopy::WorkingCopy(const std::filesystem::path& folder,
                         const std::vector<std::filesystem::path>& files)
    : previous(std::filesystem::current_path()), copy(freshTemporaryDirectory()) {
    try {
        for (const std::filesystem::path& file : files) {
            std::filesystem::create_directories((copy / file).parent_path());
            std::filesystem::copy_file(folder / file, copy / file);
        }
        // Only after the copying, since a relative folder is resolved against the directory
        // current until now.
        std::filesystem::current_path(copy);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the directory is
        // removed here.
        std::filesystem::remove_all(copy);
        throw;
    }
}

WorkingCopy::~WorkingCopy() {
    std::error_code ignored;
    // Leaves the directory before deleting it, as some systems refuse to remove a current one. The
    // error codes keep the destructor from throwing.
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(copy, ignored);
}
