// harness_windows.cpp -- what the tests that run under Wine take of tests/harness.h: a fresh
// scratch folder as the working folder, and whole files written and read. The scratch folders lie
// beside the test program, on the drive that also reaches the source tree's files by their
// absolute paths (the PNG conformance pictures). Paths are UTF-8, as the game's own are.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/windows_text.h"
#include "tests/harness.h"

namespace fs = std::filesystem;

std::string enter_scratch_folder() {
    std::wstring file(MAX_PATH, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), DWORD(file.size())));
    fs::path program = fs::path(file).parent_path();
    static int count = 0;
    fs::path scratch =
        program / "scratch" /
        ("zedoria-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count));
    fs::remove_all(scratch);
    fs::create_directories(scratch / "data");
    for (const auto& entry : fs::directory_iterator(program / "data"))
        if (entry.path().filename() != "optionen.txt")
            fs::copy(entry.path(), scratch / "data" / entry.path().filename());
    fs::current_path(scratch);
    return scratch.string();
}

void write_file(const std::string& path, const std::string& bytes) {
    fs::path p(wide_text(path));
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string read_file(const std::string& path) {
    std::ifstream in(fs::path(wide_text(path)), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
