#pragma once

namespace tarvo::puzzle {

// Plays the button click.
class SoundManager {
public:
    // A new play of the click from its start, once, at a tenth of full volume; quick clicks overlap.
    static void playClickSound();
};

}  // namespace tarvo::puzzle
