#pragma once

class Scene;

// The scene's sound objects: the effect player ("AudioManager") and the landing's music player
// ("BGMPlayer" with the landing's looping music, the ambient bed and the end theme). Build them
// after the managers, so that the options are loaded when the music player takes its first
// refresh.
void BuildSoundPlayers(Scene& scene);
