#pragma once

#include <string>

// Diagnostic lines for the player's console and for engineers; nothing in the game depends on them.
void LogInfo(const std::string& message);
void LogError(const std::string& message);

// Tests and headless tools silence the info lines; errors always print.
void SetLogQuiet(bool quiet);
