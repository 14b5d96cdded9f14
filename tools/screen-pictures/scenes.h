#pragma once
// The README's pictures: the program run once, in-process, on a copy of the
// examples' ZEM.CFG and NEWUSER script, driven by the keys a user would
// press, with a picture taken at the key waits of two scenes: the editor with
// a pull-down menu down over the script, and a simulation with the caller's
// answers on screen.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "svg_screen.h"

struct Picture {
    std::string fileName;  // editor.svg, simulation.svg
    std::string title;     // what it shows, for the SVG's title
    ScreenShot shot;
};

// A scene that did not reach the screen it is meant to show.
struct SceneFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// examples: the folder with ZEM.CFG and scripts/. Throws SceneFailed.
std::vector<Picture> takePictures(const std::filesystem::path& examples);
