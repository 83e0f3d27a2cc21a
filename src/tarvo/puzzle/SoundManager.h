#pragma once

#include <string>

struct Mix_Chunk;

namespace tarvo::puzzle {

// Plays the button click and the game sounds.
class SoundManager {
public:
    // A new play of the click from its start, once, at a tenth of full volume; quick clicks overlap.
    static void playClickSound();
    // A new play of a registered game sound, once, at a share of full volume (0 to 1).
    static void playSound(const std::string& name, double volume = 1);

    // The button-click sound, loaded on first use with its tenth of full volume; null while
    // audio is unavailable.
    static Mix_Chunk* clickSound();

private:
    // Plays on a free channel whose volume is set before the first sample, so no play
    // takes over the volume of the one before it on that channel.
    static void play(Mix_Chunk* sound, double volume);
};

}  // namespace tarvo::puzzle
