#pragma once

#include <memory>
#include <vector>

#include "platform/motion/Tween.h"
#include "platform/wiring/ScopedInstall.h"

namespace platform::motion {

// Drives every running tween; the frame loop advances it once a frame. Tweens added
// during an advance first move on the next one; tweens killed during an advance do
// not move again.
class Juggler {
public:
    Juggler() = default;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // The running app's juggler, which the frame loop drives and every view animates with.
    // Outside an app (tools, tests of single views) a juggler of the process's own.
    static Juggler& main() { return *mainSlot(); }
    // Makes `juggler` the main one for as long as the handle lives.
    static wiring::ScopedInstall<Juggler*> installMain(Juggler& juggler) { return {mainSlot(), &juggler}; }

    // Does nothing while paused: the tweens wait where they stand.
    void advanceTime(double seconds);
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool paused() const { return _paused; }
    void add(std::shared_ptr<Tween> tween);
    // Makes and adds a tween; the reference is for configuring it right away.
    Tween& tween(std::weak_ptr<void> target, double seconds);
    // Stops every tween of the target where it stands, without completing it. The
    // target is the same address the tweens were given.
    void killTweensOf(const void* target);
    bool containsTweens(const void* target) const;

private:
    static Juggler*& mainSlot() {
        static Juggler fallback;
        static Juggler* slot = &fallback;
        return slot;
    }

    std::vector<std::shared_ptr<Tween>> _tweens;
    bool _paused = false;
};

}  // namespace platform::motion
