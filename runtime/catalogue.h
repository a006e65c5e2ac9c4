// catalogue.h -- message catalogues in gettext's compiled form (.mo files, as msgfmt writes them),
// read by the game itself, since not every system the game runs on has libintl.
//
// runtime/language.cpp reads the English catalogue with it the first time English is chosen.
#pragma once

#include <map>
#include <string>

#include "runtime/strings.h"

struct TCatalogue {
    // Each text of the game that has a translation, with that translation (UTF-8 decoded).
    std::map<TString, TString, std::less<>> translations;
    std::string error; // why the file gave no catalogue ("no such file", ...); "" when it did
};

// Reads a compiled catalogue of either byte order. A file that cannot be read, is no catalogue,
// points outside itself or is not in UTF-8 gives no translations and the reason in `error`.
TCatalogue read_catalogue(const TString& path);
