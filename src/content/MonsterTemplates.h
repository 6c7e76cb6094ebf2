#pragma once

// The monster templates "Monsters/<name>" the level file names, plain ones and variants, and
// the spitter's projectile.
void RegisterMonsterTemplates();
