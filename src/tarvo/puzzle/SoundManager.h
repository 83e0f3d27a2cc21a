#pragma once

#include <string>

namespace tarvo::puzzle {

// Plays the button click and the game sounds.
class SoundManager {
public:
    // A new play of the click from its start, once, at a tenth of full volume; quick clicks overlap.
    static void playClickSound();
    // A new play of a registered game sound, once, at a share of full volume (0 to 1).
    static void playSound(const std::string& name, double volume = 1);
};

}  // namespace tarvo::puzzle
