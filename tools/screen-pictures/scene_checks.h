#pragma once
// What each picture must show, so that a changed key flow cannot quietly
// give a picture of another screen. Each check throws SceneFailed, naming
// what it missed and showing the screen it got.
#include <string>
#include <string_view>
#include <vector>

#include "support/screen_picture.h"

// The script the scenes open, from the examples' script folder.
constexpr std::string_view SCENE_SCRIPT = "NEWUSER.Q-A";

// The pull-down of the editor scene, and its items.
constexpr std::string_view SCENE_MENU = "Use answer";
constexpr std::string_view SCENE_MENU_ITEMS[] = {"Test condition", "Output answer", "List answer"};

// What the user sets up and the caller types in the simulation scene.
constexpr std::string_view SCENE_FLAG_SET_A = "A -X------";  // its second flag on
constexpr std::string_view SCENE_SECURITY_LEVEL = "10";
constexpr std::string_view SCENE_CALLER_NAME = "Ada";
constexpr std::string_view SCENE_CALLER_PLACE = "Leeds";
constexpr char SCENE_RUNS_A_BOARD = 'y';
constexpr std::string_view SCENE_BOARD_NAME = "The Night Owl";

// The editor at the script's first lines (scriptLines, the script's file
// line by line), with the pull-down's frame and items over them.
void checkEditorScene(const ScreenPicture& screen, const std::vector<std::string>& scriptLines);

// The caller's window with the questions answered so far, and the
// simulator's status row with the flags and the level of the set-up.
void checkSimulationScene(const ScreenPicture& screen);
