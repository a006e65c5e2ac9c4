// language_test.cpp -- which language the game speaks: the system's language from the locale
// variables, a saved choice over it, a bad saved value; a missing or broken catalogue named once
// with the texts left German; and the settings' "Sprache:" row, switching at once, undone by
// "Zurück", saved by "Übernehmen" beside the settings file's two lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "runtime/language.h"
#include "runtime/system_language.h"
#include "shell/game.h"
#include "shell/game_config.h"
#include "shell/language_choice.h"
#include "tests/harness.h"

namespace fs = std::filesystem;

namespace {

using TVariables = std::vector<std::pair<const char*, const char*>>;

// Sets exactly these locale variables (enter_scratch_folder has unset all four).
void set_locale_variables(const TVariables& variables) {
    for (auto [name, value] : variables) setenv(name, value, 1);
}

const char* name_of(TLanguage language) {
    return language == TLanguage::german ? "German" : "English";
}

// The language start-up chooses with this environment and this config file (nullptr: none).
TLanguage start_language(const TVariables& variables, const char* config) {
    enter_scratch_folder();
    set_locale_variables(variables);
    if (config) write_file("data/zedoria.cfg", config);
    read_game_config();
    choose_start_language();
    return current_language();
}

TEST(Language, TheSystemDecidesAsGettextProgramsDoAndASavedChoiceOverrulesIt) {
    const struct {
        const char* name;
        TVariables variables;
        TLanguage system;
    } environments[] = {
        {"LANGUAGE=en:de", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, TLanguage::english},
        {"LANG=en_GB.UTF-8", {{"LANG", "en_GB.UTF-8"}}, TLanguage::english},
        {"LANG=de_AT.UTF-8", {{"LANG", "de_AT.UTF-8"}}, TLanguage::german},
        {"LANG=C", {{"LANG", "C"}}, TLanguage::german},
        {"nothing set", {}, TLanguage::german},
        {"LC_ALL=fr_FR.UTF-8",
         {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         TLanguage::english},
        {"LANG=C.UTF-8", {{"LANG", "C.UTF-8"}}, TLanguage::german},
        {"LANG=POSIX", {{"LANG", "POSIX"}}, TLanguage::german},
        {"LC_MESSAGES over LANG",
         {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         TLanguage::english},
        {"LC_ALL over LC_MESSAGES",
         {{"LC_ALL", "de_CH.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
         TLanguage::german},
        {"an empty LANGUAGE and LC_ALL count as unset",
         {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}},
         TLanguage::english},
        {"LANGUAGE's first named language", {{"LANGUAGE", ":de:en"}}, TLanguage::german},
        {"LANGUAGE naming none", {{"LANGUAGE", ":"}, {"LANG", "en_US"}}, TLanguage::english},
        {"LANGUAGE=C", {{"LANGUAGE", "C"}, {"LANG", "en_US.UTF-8"}}, TLanguage::german},
    };
    const struct {
        const char* config;   // nullptr: no file
        const char* language; // the saved value; nullptr: none, the system decides
    } saved[] = {{nullptr, nullptr},
                 {"# mine\r\nkey.menu=Escape\r\n", nullptr},
                 {"language=de\r\n", "de"},
                 {"language = en \r\n", "en"}};
    for (const auto& e : environments)
        for (const auto& s : saved) {
            SCOPED_TRACE(std::string(e.name) + ", saved " + (s.language ? s.language : "nothing"));
            TLanguage expected = s.language == nullptr             ? e.system
                                 : std::string(s.language) == "de" ? TLanguage::german
                                                                   : TLanguage::english;
            testing::internal::CaptureStderr();
            EXPECT_EQ(name_of(start_language(e.variables, s.config)), name_of(expected));
            EXPECT_EQ(name_of(system_language()), name_of(e.system));
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
}

TEST(Language, ASavedValueOtherThanDeOrEnIsNamedOnceAndTheSystemDecides) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(start_language({{"LANG", "en_US.UTF-8"}}, "language=fr\r\n"), TLanguage::english);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zedoria: data/zedoria.cfg: language=fr: neither de nor en; the default stays\n");
}

// Each in a process of its own: a catalogue is named at most once per run.
TEST(Language, AMissingCatalogueIsNamedOnceAndTheTextsStayGerman) {
    enter_scratch_folder();
    fs::remove("locale");
    testing::internal::CaptureStderr();
    set_language(TLanguage::english);
    EXPECT_EQ(TString(_(u"Spielen")), u"Spielen");
    set_language(TLanguage::german);
    set_language(TLanguage::english);
    EXPECT_EQ(TString(_(u"Zurück")), u"Zurück");
    EXPECT_EQ(current_language(), TLanguage::english);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zedoria: cannot read locale/en/LC_MESSAGES/zedoria.mo: no such file; the texts "
              "stay German\n");
}

TEST(Language, ABrokenCatalogueIsNamedOnceAndTheTextsStayGerman) {
    enter_scratch_folder();
    fs::remove("locale");
    write_file("locale/en/LC_MESSAGES/zedoria.mo", std::string(300, '\x7f'));
    setenv("LANG", "en_GB.UTF-8", 1);
    testing::internal::CaptureStderr();
    choose_start_language();
    EXPECT_EQ(TString(_(u"Übernehmen")), u"Übernehmen");
    set_language(TLanguage::german);
    set_language(TLanguage::english);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zedoria: cannot read locale/en/LC_MESSAGES/zedoria.mo: not a message catalogue; "
              "the texts stay German\n");
}

TEST(Language, TheCatalogueGivesTheEnglishOfEachMarkedTextAndGermanGivesItBack) {
    enter_scratch_folder();
    TText label = _(u"Übernehmen"); // a marked text becomes a string when it is used
    set_language(TLanguage::english);
    EXPECT_EQ(TString(label), u"Apply");
    EXPECT_EQ(TString(_(u"Nicht im Katalog")), u"Nicht im Katalog");
    set_language(TLanguage::german);
    EXPECT_EQ(TString(label), u"Übernehmen");
}

// The settings view's rows, by the y of a click in their bands.
void click_optionen() {
    script_click(400, 240);
}
void click_uebernehmen() {
    script_click(400, 240);
}
void click_zurueck() {
    script_click(400, 304);
}
void click_sprache() {
    script_click(400, 368);
}

TEST(Language, TheSprachRowSwitchesAtOnceZurueckUndoesItAndUebernehmenSavesIt) {
    enter_scratch_folder();
    write_file("data/zedoria.cfg", "# mine\r\nkey.menu=Escape\r\n");
    start_game();
    std::vector<std::string> seen; // the language and the "Zurück" bar's text after each step
    auto record = [&] {
        seen.push_back(std::string(name_of(current_language())) + " " +
                       string_to_utf8(_(u"Zurück")));
    };
    run_menu({click_optionen,
              click_sprache,
              [&] { record(), click_zurueck(); }, // English at once; "Zurück" undoes it
              [&] { record(), click_optionen(); },
              click_sprache,
              click_sprache, // twice: back to German, nothing to save
              [&] { record(), click_uebernehmen(); },
              [&] { record(), click_optionen(); },
              click_sprache,
              [&] { record(), click_uebernehmen(); },
              {}});
    EXPECT_EQ(seen, (std::vector<std::string>{"English Back", "German Zurück", "German Zurück",
                                              "German Zurück", "English Back"}));
    EXPECT_EQ(current_language(), TLanguage::english);
    // Only the language's line is new; the settings file keeps its two lines exactly.
    EXPECT_EQ(read_file("data/zedoria.cfg"), "# mine\r\nkey.menu=Escape\r\nlanguage=en\r\n");
    EXPECT_EQ(read_file("data/optionen.txt"), "0.800000012\r\n0\r\n");
    // Switched back to German and left with "Zurück": the saved English returns.
    run_menu({click_optionen, click_sprache, [&] { record(), click_zurueck(); }, record});
    EXPECT_EQ(seen[seen.size() - 2], "German Zurück");
    EXPECT_EQ(seen.back(), "English Back");
    EXPECT_EQ(read_file("data/zedoria.cfg"), "# mine\r\nkey.menu=Escape\r\nlanguage=en\r\n");
}

TEST(Language, UebernehmenWithTheLanguageUntouchedWritesNoConfigFile) {
    enter_scratch_folder();
    setenv("LANG", "en_US.UTF-8", 1);
    start_game();
    EXPECT_EQ(current_language(), TLanguage::english);
    run_menu({click_optionen, click_uebernehmen, {}});
    EXPECT_FALSE(fs::exists("data/zedoria.cfg")) << "the system's language is no saved choice";
    EXPECT_EQ(read_file("data/optionen.txt"), "0.800000012\r\n0\r\n");
}

TEST(Language, AFailedSaveKeepsTheSavedLanguage) {
    enter_scratch_folder();
    start_game();
    fs::create_directory("data/zedoria.cfg.new"); // a folder in the way of the new file
    testing::internal::CaptureStderr();
    run_menu({click_optionen, click_sprache, click_uebernehmen, {}});
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with("zedoria: cannot save data/zedoria.cfg: ")) << said;
    EXPECT_EQ(current_language(), TLanguage::german);
}

TEST(Language, AChoiceSavedInAnEarlierRunIsInForceAtStartUp) {
    enter_scratch_folder();
    write_file("data/zedoria.cfg", "language=en\r\n");
    start_game();
    EXPECT_EQ(current_language(), TLanguage::english);
    EXPECT_EQ(TString(_(u"Spielen")), u"Play");
}

} // namespace
