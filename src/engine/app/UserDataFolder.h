#pragma once

#include <string>

// The desktop's per-user folder for the saves, by the XDG rule: motherlode/ in $XDG_DATA_HOME,
// else in ~/.local/share. Earlier versions kept the saves in Motherlode/Motherlode/ there (SDL's
// pref path with the name twice); the first start that finds only that folder moves it over.
class UserDataFolder {
public:
    // The data home for these environment values ("" when unset): $XDG_DATA_HOME when it is an
    // absolute path (the rule ignores a relative one), else $HOME/.local/share; "" without either.
    static std::string DataHome(const std::string& xdgDataHome, const std::string& home);
    // The saves' folder in a data home, and the folder of earlier versions.
    static std::string In(const std::string& dataHome);
    static std::string OldIn(const std::string& dataHome);
    // The folder to use: moves `old` to `wanted` in one rename when only `old` exists, leaving an
    // emptied parent behind as nothing. Never replaces anything at `wanted`: when both exist, the
    // old one stays untouched. Says what it did in one log line. When another game holds `old`'s
    // lock, or the move fails, the saves stay where they were and `old` is the answer, so none is
    // lost from view.
    static std::string TakeOver(const std::string& old, const std::string& wanted);
};
