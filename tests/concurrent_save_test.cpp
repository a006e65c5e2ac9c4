// concurrent_save_test.cpp -- two copies of the game saving into one file at the same moment,
// many times over: every highscore entry saved is in the table, best first; the volume saved last
// survives the other copy's F11 saves; and whenever the file is read it is whole. A save that
// cannot have the lock within a second fails and says so.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "runtime/file_lock.h"
#include "shell/highscores.h"
#include "shell/settings.h"
#include "tests/harness.h"

namespace {

constexpr int ROUNDS = 20;
constexpr int SAVES = 5; // by each copy in a round: ten entries, the whole table

// Runs game(0) and game(1) in two child processes that start at the same moment, each with its
// standard error in "game<g>.err", and calls `look` until both have ended. Returns the children's
// exit statuses (the number of saves that failed).
std::vector<int> run_two_games(const std::function<int(int)>& game,
                               const std::function<void()>& look) {
    int start[2];
    if (pipe(start) != 0) return {};
    pid_t children[2];
    for (int g = 0; g < 2; ++g) {
        children[g] = fork();
        if (children[g] == 0) {
            std::freopen(("game" + std::to_string(g) + ".err").c_str(), "w", stderr);
            close(start[1]);
            char go;
            (void)read(start[0], &go, 1); // returns when the parent closes its end
            _exit(game(g));
        }
    }
    close(start[0]);
    close(start[1]); // both go
    std::vector<int> statuses(2, -1);
    for (int running = 2; running > 0;) {
        look();
        for (int g = 0; g < 2; ++g) {
            int status = 0;
            if (statuses[g] != -1 || waitpid(children[g], &status, WNOHANG) != children[g])
                continue;
            statuses[g] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            --running;
        }
    }
    return statuses;
}

std::vector<std::string> split_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(bytes.substr(at, end - at));
    return lines;
}

// The table's entry lines, or a note on why the bytes are not a whole table with its heading and
// its entries best first.
testing::AssertionResult whole_table(const std::string& bytes, std::vector<std::string>* entries) {
    std::vector<std::string> lines = split_lines(bytes);
    if (lines.empty() || lines[0] != "Kopf" || bytes.size() < 2 ||
        bytes.compare(bytes.size() - 2, 2, "\r\n") != 0 || lines.size() > 11)
        return testing::AssertionFailure() << "not whole: " << testing::PrintToString(bytes);
    for (size_t i = 2; i < lines.size(); ++i)
        if (std::stoi(lines[i].substr(lines[i].find(',') + 1)) >=
            std::stoi(lines[i - 1].substr(lines[i - 1].find(',') + 1)))
            return testing::AssertionFailure() << "not best first: " << bytes;
    entries->assign(lines.begin() + 1, lines.end());
    return testing::AssertionSuccess();
}

// Copy g saves Spiel<g>-0 to Spiel<g>-4 with 10 to 50 seconds (plus g, so that no two are equal).
int save_entries(int g) {
    int failed = 0;
    for (int i = 0; i < SAVES; ++i) {
        TString name = u"Spiel" + int_to_string(g) + u"-" + int_to_string(i);
        if (save_highscore(name, 10 * (i + 1) + g) == 0) ++failed;
    }
    return failed;
}

TEST(ConcurrentSave, TwoGamesSavingAtOnceKeepEveryEntryBestFirst) {
    enter_scratch_folder();
    std::vector<std::string> expected;
    for (int seconds = 51; seconds >= 10; --seconds)
        if (seconds % 10 <= 1)
            expected.push_back("Spiel" + std::to_string(seconds % 10) + "-" +
                               std::to_string(seconds / 10 - 1) + "," + std::to_string(seconds));
    for (int round = 0; round < ROUNDS; ++round) {
        write_file("data/highscore.dat", "Kopf\r\n");
        std::vector<std::string> entries;
        auto failed = run_two_games(save_entries, [&] {
            ASSERT_TRUE(whole_table(read_file("data/highscore.dat"), &entries)) << round;
        });
        ASSERT_EQ(failed, std::vector<int>({0, 0})) << "round " << round;
        ASSERT_TRUE(whole_table(read_file("data/highscore.dat"), &entries));
        ASSERT_EQ(entries, expected) << "round " << round;
    }
    EXPECT_EQ(read_file("game0.err") + read_file("game1.err"), "");
}

// Copy 0 saves the volumes 1/64 to 20/64 with "Übernehmen"; copy 1 saves the display kind as
// F11 does twenty times, each time with the volume line the file holds then.
int save_volume_or_display_kind(int g) {
    for (int i = 1; i <= 20; ++i) {
        if (g == 0) {
            sound_volume = float(i) / 64;
            fullscreen = 0;
            write_settings();
        } else {
            fullscreen = 1 - fullscreen;
            save_display_kind();
        }
    }
    return 0;
}

TEST(ConcurrentSave, TheVolumeSavedLastSurvivesTheOtherGamesF11) {
    enter_scratch_folder();
    for (int round = 0; round < ROUNDS; ++round) {
        write_file("data/optionen.txt", "0\r\n0\r\n");
        float seen = 0; // the volumes read go only up: an F11 save never brings back an older one
        run_two_games(save_volume_or_display_kind, [&] {
            std::vector<std::string> lines = split_lines(read_file("data/optionen.txt"));
            ASSERT_EQ(lines.size(), 2u) << round;
            ASSERT_TRUE(lines[1] == "0" || lines[1] == "1") << lines[1];
            float volume = std::stof(lines[0]);
            ASSERT_GE(volume, seen) << round;
            seen = volume;
        });
        std::vector<std::string> lines = split_lines(read_file("data/optionen.txt"));
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_EQ(lines[0], "0.312500000") << "round " << round; // 20 / 64
    }
    EXPECT_EQ(read_file("game0.err") + read_file("game1.err"), "");
}

// Another copy holds the lock for longer than a second: the save fails, says why and leaves the
// old file (the name entry then keeps offering the entry, as after any failed save).
TEST(ConcurrentSave, ALockNotHadWithinASecondIsAFailedSave) {
    enter_scratch_folder();
    const struct {
        const char* path;
        void (*save)();
        const char* said;
    } cases[] = {
        {"data/highscore.dat", [] { EXPECT_EQ(save_highscore(u"Zora", 300), 0); },
         "zedoria: cannot save data/highscore.dat: another copy of the game is saving it; the old "
         "table stays\n"},
        {"data/optionen.txt", write_settings,
         "zedoria: cannot save data/optionen.txt: another copy of the game is saving it; the old "
         "settings stay\n"},
    };
    for (const auto& c : cases) {
        write_file(c.path, "Kopf\r\n");
        int error = 0;
        auto held = lock_file(latin1_to_string(c.path), FILE_LOCK_WAIT_MS, error);
        ASSERT_TRUE(held) << error;
        testing::internal::CaptureStderr();
        c.save();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(read_file(c.path), "Kopf\r\n");
    }
}

} // namespace
