#pragma once

// The plain monster templates "Monsters/<name>" the level file names.
void RegisterMonsterTemplates();
