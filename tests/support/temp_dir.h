#pragma once
// Temporary folders for tests: a fresh directory under the system's
// temporary directory, named after the running test and removed with
// everything in it when the object goes. A TempDirectory leaves the current
// directory alone; a WorkingTempDirectory is also the current directory for
// as long as it lives.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

// Writes bytes to a file (a relative path goes from the current directory),
// making its folders.
inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

// The bytes of a file; empty when it does not exist.
inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class TempDirectory {
  public:
    TempDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("zemlor-" + testName() + "-XXXXXX"))
                .string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        root = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return root; }

    // Files below the directory, by their paths from it.
    void write(const std::filesystem::path& name, std::string_view bytes) const {
        writeFile(root / name, bytes);
    }
    std::string read(const std::filesystem::path& name) const { return readFile(root / name); }
    bool exists(const std::filesystem::path& name) const {
        return std::filesystem::exists(root / name);
    }

  private:
    // The running test's full name as one path component, kept short.
    static std::string testName() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "x";
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        return name.substr(0, 100);
    }

    std::filesystem::path root;
};

class WorkingTempDirectory : public TempDirectory {
  public:
    WorkingTempDirectory() : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path());
    }
    ~WorkingTempDirectory() { std::filesystem::current_path(previous); }

  private:
    std::filesystem::path previous;
};
