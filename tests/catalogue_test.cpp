// catalogue_test.cpp -- the .mo reader: the catalogue the build compiles from po/en.po, catalogues
// of both byte orders, and broken files, each giving no translations and a reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "runtime/catalogue.h"
#include "tests/harness.h"

namespace {

// A relative path, opened after enter_scratch_folder in both tests; the second test also cuts this
// file in half to make a broken case.
const char* const built_catalogue = "locale/en/LC_MESSAGES/zedoria.mo";

// How a test catalogue is laid out: the byte order and the header fields a broken file changes.
struct TMoLayout {
    bool big_endian = false;
    // Written in the chosen byte order like every other header word, so a big-endian file carries
    // the same value byte-reversed.
    std::uint32_t magic = 0x950412de;
    // The high half counts as the major revision: the cases show 1 still reading and 0x20000 being
    // refused.
    std::uint32_t revision = 0;
    std::uint32_t extra_count = 0;  // entries claimed beyond those written
    std::uint32_t string_shift = 0; // added to the first string's offset
};

// Appends the word as four bytes; 0x01020304 gives 04 03 02 01 little-endian and 01 02 03 04
// big-endian.
void put_word(std::string& bytes, std::uint32_t word, bool big_endian) {
    for (int i = 0; i < 4; ++i) {
        int shift = big_endian ? 24 - 8 * i : 8 * i;
        bytes += char((word >> shift) & 0xFF);
    }
}

// A compiled catalogue as msgfmt lays it out: the header, the table of originals, the table of
// translations, then the strings, each followed by a zero byte. No hash table.
std::string mo_file(const std::vector<std::pair<std::string, std::string>>& entries,
                    const TMoLayout& layout = {}) {
    // The header is seven words, 28 bytes, and each table holds a length and an offset per entry;
    // with three entries the originals start at 28, the translations at 52 and the strings at 76.
    auto count = std::uint32_t(entries.size());
    std::uint32_t originals = 28, translations = originals + 8 * count;
    std::uint32_t offset = translations + 8 * count;
    std::string head, tables[2], strings;
    put_word(head, layout.magic, layout.big_endian);
    put_word(head, layout.revision, layout.big_endian);
    put_word(head, count + layout.extra_count, layout.big_endian);
    put_word(head, originals, layout.big_endian);
    put_word(head, translations, layout.big_endian);
    put_word(head, 0, layout.big_endian); // hash table size
    put_word(head, offset, layout.big_endian);
    for (int side = 0; side < 2; ++side)
        for (const auto& entry : entries) {
            const std::string& text = side == 0 ? entry.first : entry.second;
            std::uint32_t at = offset + std::uint32_t(strings.size());
            // Only the very first original's offset is shifted, while its bytes stay where they
            // are, so the reader's complaint names entry 0.
            if (tables[0].empty() && side == 0) at += layout.string_shift;
            // The length written leaves out the zero byte that follows each string.
            put_word(tables[side], std::uint32_t(text.size()), layout.big_endian);
            put_word(tables[side], at, layout.big_endian);
            strings += text + '\0';
        }
    // The concatenation order matches the offsets written into the header.
    return head + tables[0] + tables[1] + strings;
}

// The entry with the empty original carries the charset that the reader checks; the Latin-1 case
// swaps it.
const std::string utf8_header = "Content-Type: text/plain; charset=UTF-8\n";
// The literal is split after the hex escape so the following "c" is not read as another hex digit;
// 571 looks up the same text as u"Zurück".
const std::vector<std::pair<std::string, std::string>> two_texts = {{"", utf8_header},
                                                                    {"Spielen", "Play"},
                                                                    {"Zur\xc3\xbc"
                                                                     "ck",
                                                                     "Back"}};

TEST(Catalogue, TheBuiltCatalogueHoldsTheEnglishOfEveryText) {
    enter_scratch_folder();
    TCatalogue catalogue = read_catalogue(utf8_to_string(built_catalogue));
    EXPECT_EQ(catalogue.error, "");
    const struct {
        TString german, english;
    } samples[] = {{u"Spielen", u"Play"},
                   {u"Übernehmen", u"Apply"},
                   {u"Soundlautstärke:", u"Sound volume:"},
                   {u"Punkte: ", u"Points: "}};
    for (const auto& sample : samples) {
        auto found = catalogue.translations.find(sample.german);
        ASSERT_NE(found, catalogue.translations.end()) << string_to_utf8(sample.german);
        EXPECT_EQ(found->second, sample.english);
    }
    // The header entry, keyed by the empty original, must not end up among the translations.
    EXPECT_EQ(catalogue.translations.count(u""), 0u) << "the header is no text";
}

TEST(Catalogue, FilesOfEitherByteOrderAreReadAndBrokenOnesGiveTheirReason) {
    enter_scratch_folder();
    std::string built = read_file(built_catalogue);
    ASSERT_GT(built.size(), 100u);
    // Starts from the default layout and applies one change, so each case differs from a good file
    // in a single field.
    auto layout = [](auto change) {
        TMoLayout l;
        change(l);
        return l;
    };
    // The expected entry numbers follow from two_texts' three entries, 0 to 2: claiming 1000 more
    // fails first at entry 3, and dropping the last zero byte breaks entry 2's translation.
    const struct {
        const char* name;
        std::string bytes; // the file; "-" for no file
        std::string error; // what the reason starts with; "" for a file that reads
        size_t texts;      // translations read
    } cases[] = {
        {"little-endian", mo_file(two_texts), "", 2},
        {"big-endian", mo_file(two_texts, layout([](TMoLayout& l) { l.big_endian = true; })), "",
         2},
        {"a later minor revision", mo_file(two_texts, layout([](TMoLayout& l) { l.revision = 1; })),
         "", 2},
        {"an untranslated entry is left out",
         mo_file({{"", utf8_header}, {"Spielen", ""}, {"Beenden", "Quit"}}), "", 1},
        {"no header", mo_file({{"Spielen", "Play"}}), "", 1},
        {"missing", "-", "no such file", 0},
        {"empty", "", "not a message catalogue", 0},
        {"shorter than a header", mo_file({}).substr(0, 27), "not a message catalogue", 0},
        {"random bytes", std::string(200, '\x5a'), "not a message catalogue", 0},
        {"a PNG picture", "\x89PNG\r\n\x1a\n" + std::string(40, '\0'), "not a message catalogue",
         0},
        {"an unknown major revision",
         mo_file(two_texts, layout([](TMoLayout& l) { l.revision = 0x20000; })),
         "a message catalogue of an unknown revision", 0},
        {"more entries claimed than the tables hold",
         mo_file(two_texts, layout([](TMoLayout& l) { l.extra_count = 1000; })),
         "a broken message catalogue (entry 3 lies outside the file)", 0},
        {"a string past the end",
         mo_file(two_texts, layout([](TMoLayout& l) { l.string_shift = 100000; })),
         "a broken message catalogue (entry 0 lies outside the file)", 0},
        {"the last string without its zero byte",
         mo_file(two_texts).substr(0, mo_file(two_texts).size() - 1),
         "a broken message catalogue (entry 2 lies outside the file)", 0},
        {"the built catalogue cut in half", built.substr(0, built.size() / 2),
         "a broken message catalogue (entry ", 0},
        {"Latin-1",
         mo_file({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"Spielen", "Play"}}),
         "a message catalogue in iso-8859-1, not UTF-8", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover file from the case before would otherwise be read by the "missing" case.
        std::filesystem::remove("test.mo");
        if (c.bytes != "-") write_file("test.mo", c.bytes);
        TCatalogue catalogue = read_catalogue(u"test.mo");
        // Failures are matched only by prefix, so the half-cut catalogue need not name the entry
        // where it breaks.
        if (c.error.empty())
            EXPECT_EQ(catalogue.error, "");
        else
            EXPECT_TRUE(catalogue.error.starts_with(c.error)) << catalogue.error;
        // Every failing case expects no translations at all: a broken file gives none, not the
        // ones read before the fault.
        EXPECT_EQ(catalogue.translations.size(), c.texts);
    }
    // A good file read once more outside the loop checks that UTF-8 bytes come back as the game's
    // own string.
    write_file("test.mo", mo_file(two_texts));
    EXPECT_EQ(read_catalogue(u"test.mo").translations[u"Zurück"], u"Back")
        << "UTF-8 texts become the game's strings";
}

} // namespace
