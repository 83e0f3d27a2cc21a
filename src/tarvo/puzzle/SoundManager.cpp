#include "tarvo/puzzle/SoundManager.h"

#include <SDL_mixer.h>

#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

void SoundManager::playClickSound() {
    if (Mix_Chunk* click = clickSound()) play(click, 1);  // its tenth is on the sound
}

Mix_Chunk* SoundManager::clickSound() {
    // Kept for the whole run, like the registry's sounds.
    static Mix_Chunk* click = nullptr;
    if (click || Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return click;
    const auto path = Assets::appPath("sounds/buttonClick.wav");
    click = Mix_LoadWAV(path.string().c_str());
    if (!click) {
        trace("SoundManager :: clickSound :: cannot load " + path.string() + ": " + Mix_GetError());
        return nullptr;
    }
    // On the sound, not on the channel: the channel it happens to get is left at full volume
    // for the game sounds that play on it later.
    Mix_VolumeChunk(click, MIX_MAX_VOLUME / 10);
    return click;
}

void SoundManager::playSound(const std::string& name, double volume) {
    if (Mix_Chunk* sound = Assets::getInstance().getSound(name)) play(sound, volume);  // null: no audio device
}

void SoundManager::play(Mix_Chunk* sound, double volume) {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;  // every channel busy
    Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * volume));
    Mix_PlayChannel(channel, sound, 0);
}

}  // namespace tarvo::puzzle
