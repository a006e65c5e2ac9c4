// paths_windows.cpp -- the game folder on Windows (the program's own folder, unpacked from the zip
// or installed by the installer) and the user's application data folder for the user's own files.
#include <shlobj.h>
#include <windows.h>

#include <system_error>

#include "runtime/system_paths.h"

namespace fs = std::filesystem;

namespace {

// What the installer leaves beside the program and the zip does not have. The folder's
// permissions cannot tell the two apart: Wine has none, and an unpacked zip can lie in a folder
// the user may not write either.
const wchar_t* const installer_mark = L"Uninstall.exe";

} // namespace

TGameFolder find_game_folder() {
    std::wstring file(MAX_PATH, L'\0');
    DWORD length;
    while ((length = GetModuleFileNameW(nullptr, file.data(), DWORD(file.size()))) == file.size())
        file.resize(file.size() * 2);
    if (length == 0) return {};
    file.resize(length);
    fs::path folder = fs::path(file).parent_path();
    std::error_code ignored;
    return {folder, fs::is_regular_file(folder / installer_mark, ignored)};
}

// Both kinds are %APPDATA%\Zedoria, the roaming application data that follows the user.
fs::path user_folder(TUserFolder) {
    PWSTR roaming = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming) != S_OK) return {};
    fs::path folder = fs::path(roaming) / L"Zedoria";
    CoTaskMemFree(roaming);
    return folder;
}

// Windows decides by the folder's access rules, which a test of its attributes cannot read: the
// folder is asked to take a new file, which goes again as it is closed.
bool folder_writable(const fs::path& folder) {
    fs::path probe = folder / (L"zedoria-" + std::to_wstring(GetCurrentProcessId()) + L".tmp");
    HANDLE created = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (created == INVALID_HANDLE_VALUE) return false;
    CloseHandle(created);
    return true;
}
