#include "tarvo/puzzle/SoundManager.h"

#include <SDL_mixer.h>

#include "tarvo/puzzle/Assets.h"

namespace tarvo::puzzle {

void SoundManager::playClickSound() {
    Mix_Chunk* click = Assets::getInstance().getSound("buttonClick");
    if (!click) return;  // no audio device
    const int channel = Mix_PlayChannel(-1, click, 0);
    if (channel >= 0) Mix_Volume(channel, MIX_MAX_VOLUME / 10);
}

void SoundManager::playSound(const std::string& name, double volume) {
    Mix_Chunk* sound = Assets::getInstance().getSound(name);
    if (!sound) return;  // no audio device
    const int channel = Mix_PlayChannel(-1, sound, 0);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * volume));
}

}  // namespace tarvo::puzzle
