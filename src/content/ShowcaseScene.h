#pragma once

class Runtime;

// Registers "Showcase": one screen that uses every kind of drawing the engine has (sprites on
// the ground plane, lines, particles, world and interface texts in Chinese and English, images,
// a button, a switch and a slider), to look at the renderer and the widgets together.
void RegisterShowcaseScene(Runtime& runtime);
