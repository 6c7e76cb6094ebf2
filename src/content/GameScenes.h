#pragma once

class Runtime;

// Registers the game's scenes with the runtime; "Main" is the one scene of the game.
void RegisterGameScenes(Runtime& runtime);
