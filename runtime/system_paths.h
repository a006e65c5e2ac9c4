// system_paths.h -- what paths.cpp asks of the system it runs on: where the program's game folder
// is, whether it is an installed one, the user's folders and whether a folder takes new files.
//
// One implementation per system, chosen by the build: paths_linux.cpp (the XDG folders, the game
// installed under share/) and paths_windows.cpp (the user's application data folders, the game
// installed by its installer).
#pragma once

#include <filesystem>

#include "runtime/paths.h"

struct TGameFolder {
    std::filesystem::path folder; // the folder holding gfx/ and data/; empty when unknown
    bool installed = false;       // installed: the files the game writes are the user's own
};

TGameFolder find_game_folder();
// The user's folder of that kind for this game; empty when the user has none.
std::filesystem::path user_folder(TUserFolder folder);
// Whether the existing `folder` takes new files.
bool folder_writable(const std::filesystem::path& folder);
