// zemlor_pictures OUTDIR: writes the README's pictures of the program's
// screens, editor.svg and simulation.svg, into OUTDIR.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "scenes.h"
#include "svg_screen.h"

namespace {

constexpr int USAGE_STATUS = 2;
constexpr int FAILURE_STATUS = 1;

void writePicture(const std::filesystem::path& file, const std::string& svg) {
    // Binary mode keeps the line ends as they are in the SVG text.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << svg;
    // Closing flushes the buffer, so the test below also sees a late write error, as well as a
    // failed open.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zemlor_pictures OUTDIR\n";
        return USAGE_STATUS;
    }
    try {
        // Made absolute first, so that OUTDIR keeps its meaning even if the current directory
        // changes during the run.
        std::filesystem::path folder = std::filesystem::absolute(argv[1]);
        // All pictures are taken before anything is written, so a failed scene leaves the output
        // folder untouched.
        std::vector<Picture> pictures = takePictures(ZEMLOR_EXAMPLES_DIR);
        std::filesystem::create_directories(folder);
        for (const Picture& picture : pictures) {
            writePicture(folder / picture.fileName, screenSvg(picture.shot, picture.title));
        }
    } catch (const std::exception& problem) {
        std::cerr << "zemlor_pictures: " << problem.what() << "\n";
        return FAILURE_STATUS;
    }
    return 0;
}
