// user_files_windows_test.cpp -- the game's files on Windows: names beyond ASCII reach the disk as
// the game spells them, an unpacked game keeps its files in its folder, and an installed one (its
// uninstaller beside it) keeps the user's own settings and highscores in %APPDATA%\Zedoria,
// replacing them safely on every save, under a lock that keeps two saves of one file apart.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/file_lock.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "shell/highscores.h"
#include "shell/settings.h"
#include "tests/harness.h"

namespace fs = std::filesystem;

namespace {

// A whole file, by the path as the system spells it.
std::string read_path(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path program_folder() {
    std::wstring file(MAX_PATH, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), DWORD(file.size())));
    return fs::path(file).parent_path();
}

TEST(WindowsFiles, NamesBeyondAsciiAreTheGamesOwnOnTheDisk) {
    enter_scratch_folder();
    auto written = open_write_file(u"data\\J\u00fcnger\\G\u00e4ste.txt");
    EXPECT_EQ(write_line(written.get(), u"K\u00f6chin"), 1);
    close_file(written.get());
    EXPECT_EQ(read_path(L"data/J\u00fcnger/G\u00e4ste.txt"), "K\xf6"
                                                             "chin\r\n");
    auto read = open_read_file(u"data/J\u00fcnger/G\u00e4ste.txt");
    EXPECT_EQ(read_line(read.get()), u"K\u00f6chin");
}

TEST(WindowsUserFiles, AnUnpackedGameKeepsItsFilesInItsFolder) {
    enter_scratch_folder();
    enter_program_folder();
    EXPECT_EQ(fs::current_path(), program_folder());
    for (auto folder : {TUserFolder::config, TUserFolder::data}) {
        EXPECT_EQ(path_to_write(u"data/optionen.txt", folder), u"data/optionen.txt");
        EXPECT_EQ(path_to_read(u"data/highscore.dat", folder), u"data/highscore.dat");
    }
}

// The user's folder of the prefix the tests run in, emptied before and after.
struct TRoamingFolder {
    fs::path folder = fs::path(_wgetenv(L"APPDATA")) / L"Zedoria";
    TRoamingFolder() { fs::remove_all(folder); }
    ~TRoamingFolder() { fs::remove_all(folder); }
};

TEST(WindowsUserFiles, AnInstalledGameKeepsTheUsersFilesInTheRoamingAppDataFolder) {
    TRoamingFolder user;
    fs::path program = program_folder(), mark = program / "Uninstall.exe";
    std::ofstream{mark};
    enter_program_folder(); // the choice is made here, once
    fs::remove(mark);
    fs::path settings = user.folder / "optionen.txt", table = user.folder / "highscore.dat";
    EXPECT_EQ(path_to_write(u"data/optionen.txt", TUserFolder::config), settings.u16string());
    EXPECT_EQ(path_to_write(u"data/highscore.dat", TUserFolder::data), table.u16string());

    // Each save replaces the file before it whole, and nothing else is left beside it.
    sound_volume = 0.25f;
    fullscreen = 1;
    write_settings();
    EXPECT_EQ(read_path(settings), "0.250000000\r\n1\r\n");
    sound_volume = 0.5f;
    fullscreen = 0;
    testing::internal::CaptureStderr();
    write_settings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read_path(settings), "0.500000000\r\n0\r\n");
    EXPECT_FALSE(fs::exists(user.folder / "optionen.txt.new"));
    sound_volume = 1;
    read_settings(-1);
    EXPECT_EQ(sound_volume, 0.5f);
    EXPECT_FALSE(fs::exists(program / "data" / "optionen.txt"));

    // The shipped table until the user's own exists; then the user's own.
    EXPECT_EQ(path_to_read(u"data/highscore.dat", TUserFolder::data), u"data/highscore.dat");
    EXPECT_EQ(save_highscore(u"J\u00f6rg", 100000), 1);
    EXPECT_EQ(path_to_read(u"data/highscore.dat", TUserFolder::data), table.u16string());
    EXPECT_EQ(read_highscore_file().lines.at(0), u"J\u00f6rg,100000");
    EXPECT_EQ(save_highscore(u"Dora", 100001), 1);
    EXPECT_EQ(read_highscore_file().lines.at(1), u"J\u00f6rg,100000");
}

// The lock of a save is the system's: a second holder waits its whole wait in vain while the
// first holds it, and has it at once when the first lets go.
TEST(WindowsUserFiles, ASavesLockKeepsASecondSaveOfTheFileWaiting) {
    enter_scratch_folder();
    int error = -1;
    auto first = lock_file(u"data\\G\u00e4ste.dat", 0, error);
    ASSERT_TRUE(first);
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(lock_file(u"data/G\u00e4ste.dat", 50, error));
    EXPECT_STREQ(save_failure_text(error), "another copy of the game is saving it");
    first.reset();
    EXPECT_TRUE(lock_file(u"data/G\u00e4ste.dat", 0, error));
    EXPECT_TRUE(fs::exists(fs::current_path() / L"data" / L"G\u00e4ste.dat.lock"));
}

} // namespace
