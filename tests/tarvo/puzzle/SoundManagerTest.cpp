#include "tarvo/puzzle/SoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AudioNames.h"

namespace tarvo::puzzle {
namespace {

// Audio opened on SDL's dummy driver, with the shipped sounds.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
            GTEST_SKIP() << "no audio driver: " << SDL_GetError();
        Mix_AllocateChannels(2);
        Mix_Volume(-1, MIX_MAX_VOLUME);
        Assets::getInstance().prepareAll();
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(SoundManagerTest, TheClickIsQuietOnItsOwnAndLeavesItsChannelAtFullVolumeForTheGameSounds) {
    SoundManager::playClickSound();
    SoundManager::playClickSound();  // quick clicks overlap on the two channels
    EXPECT_EQ(Mix_Playing(-1), 2);
    for (int channel = 0; channel < 2; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME) << channel;
    ASSERT_TRUE(SoundManager::clickSound());
    EXPECT_EQ(Mix_VolumeChunk(SoundManager::clickSound(), -1), MIX_MAX_VOLUME / 10);

    // The game sounds play at full volume, on whichever channel the clicks had.
    Mix_HaltChannel(-1);
    for (const char* key : {AudioNames::PUZZLE_PIECE_SNAP, AudioNames::PUZZLE_COMPLETED}) {
        Mix_Chunk* sound = Assets::getInstance().getSound(key);
        ASSERT_TRUE(sound) << key;
        EXPECT_EQ(Mix_VolumeChunk(sound, -1), MIX_MAX_VOLUME) << key;
        const int channel = Mix_PlayChannel(-1, sound, 0);
        ASSERT_GE(channel, 0);
        EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME) << key;
    }
    // A quieter play sets only its own channel: the next play there sets its own volume.
    Mix_HaltChannel(-1);
    Mix_AllocateChannels(1);
    SoundManager::playSound(AudioNames::PUZZLE_PIECE_SNAP, 0.5);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    Mix_HaltChannel(-1);
    SoundManager::playClickSound();
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

    // The registry knows the two game sounds only.
    EXPECT_THROW(Assets::getInstance().getSound("buttonClick"), std::invalid_argument);
}

}  // namespace
}  // namespace tarvo::puzzle
