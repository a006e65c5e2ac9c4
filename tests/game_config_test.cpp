// game_config_test.cpp -- "data/zedoria.cfg": its bytes before and after a save (every line the
// save does not set kept as it stands, CR LF), broken lines named once, and saves of two
// processes at once both kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "shell/game_config.h"
#include "tests/harness.h"

namespace {

const char* const config_file = "data/zedoria.cfg";

struct TConfigCase {
    const char* name;
    const char* before;   // the file's bytes; nullptr: no file
    const char* language; // what reading gives "language"; nullptr: not set
    const char* said;     // standard error of the reading
    const char* after;    // the bytes after saving language=en and key.menu=Escape
};

const TConfigCase config_cases[] = {
    {"missing", nullptr, nullptr, "", "language=en\r\nkey.menu=Escape\r\n"},
    {"empty", "", nullptr, "", "language=en\r\nkey.menu=Escape\r\n"},
    {"others kept in place", "# mine\r\nzoom=3\r\nlanguage=de\r\n\r\n", "de", "",
     "# mine\r\nzoom=3\r\nlanguage=en\r\n\r\nkey.menu=Escape\r\n"},
    {"LF, spaces, last line open", "language = de \nkey.menu=Q", "de", "",
     "language=en\r\nkey.menu=Escape\r\n"},
    {"first of two wins", "language=de\r\nlanguage=fr\r\n", "de", "",
     "language=en\r\nlanguage=fr\r\nkey.menu=Escape\r\n"},
    {"broken line named and kept", "zoom\r\nlanguage=de\r\n", "de",
     "zedoria: data/zedoria.cfg line 1 is not a name=value line; it is ignored\n",
     "zoom\r\nlanguage=en\r\nkey.menu=Escape\r\n"},
};

TEST(GameConfig, ReadingAndSavingKeepEveryOtherLineAsItStands) {
    for (const TConfigCase& c : config_cases) {
        SCOPED_TRACE(c.name);
        enter_scratch_folder();
        if (c.before) write_file(config_file, c.before);
        testing::internal::CaptureStderr();
        read_game_config();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        TString language;
        bool found = saved_setting(u"language", language);
        EXPECT_EQ(found, c.language != nullptr);
        if (c.language) {
            EXPECT_EQ(string_to_utf8(language), c.language);
        }
        EXPECT_TRUE(save_game_settings({{u"language", u"en"}, {u"key.menu", u"Escape"}}));
        EXPECT_EQ(read_file(config_file), c.after);
        ASSERT_TRUE(saved_setting(u"key.menu", language));
        EXPECT_EQ(language, u"Escape");
    }
}

TEST(GameConfig, AFailedSaveLeavesTheOldFileAndSaysSo) {
    enter_scratch_folder();
    write_file(config_file, "language=de\r\n");
    read_game_config();
    std::filesystem::create_directory("data/zedoria.cfg.new"); // in the way of the new file
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_game_settings({{u"language", u"en"}}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zedoria: cannot save data/zedoria.cfg: Is a directory; the old settings stay\n");
    EXPECT_EQ(read_file(config_file), "language=de\r\n");
    TString language;
    ASSERT_TRUE(saved_setting(u"language", language));
    EXPECT_EQ(language, u"de");
}

// Two copies of the game saving settings of their own at the same moment, many times: the lock
// serialises the saves, so every line either of them saved is in the file.
TEST(GameConfig, TwoProcessesSavingAtOnceKeepEachOthersLines) {
    enter_scratch_folder();
    constexpr int saves = 40;
    pid_t children[2];
    for (int copy = 0; copy < 2; ++copy) {
        children[copy] = fork();
        if (children[copy] == 0) {
            for (int i = 0; i < saves; ++i) {
                TString name = (copy ? u"b." : u"a.") + int_to_string(i);
                if (!save_game_settings({{name, int_to_string(i)}})) _exit(1);
            }
            _exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    read_game_config();
    EXPECT_EQ(saved_config.lines.size(), size_t(2 * saves));
    for (const char16_t* prefix : {u"a.", u"b."})
        for (int i = 0; i < saves; ++i) {
            TString value;
            EXPECT_TRUE(saved_setting(prefix + int_to_string(i), value));
            EXPECT_EQ(value, int_to_string(i));
        }
}

} // namespace
