#pragma once
// --dump-prefs / --import-prefs: one "key<TAB>value" line per stored key, sorted by key.
// A tab, a newline or a backslash inside a key or value is written as \t, \n or \\.
// On import, a value that is a whole 32-bit number is stored as an integer, anything else as a
// string (floats are kept as text by the game itself).

#include <string>

std::string DumpPrefs();
bool ImportPrefsDump(const std::string& text, std::string& error);
