/*
 * Steps a shared list of tweens once per advance and drops the ended ones afterwards. A kill both
 * marks the tween as ended and takes it off the list; the mark is what stops a copy still held in
 * a running advance.
 */
#include "platform/motion/Juggler.h"

#include <algorithm>

namespace platform::motion {

void Juggler::advanceTime(double seconds) {
    if (_paused) return;
    // A snapshot: callbacks may add and kill tweens, and each tween stays alive while
    // its own callbacks run.
    auto running = _tweens;
    for (auto& tween : running) tween->advanceTime(seconds);
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->hasEnded(); });
}

void Juggler::add(std::shared_ptr<Tween> tween) {
    if (!tween || tween->hasEnded() || std::ranges::find(_tweens, tween) != _tweens.end()) return;
    _tweens.push_back(std::move(tween));
}

// The list shares ownership, so the reference stays good only until the tween is dropped from it.
Tween& Juggler::tween(std::weak_ptr<void> target, double seconds) {
    auto made = std::make_shared<Tween>(std::move(target), seconds);
    _tweens.push_back(made);
    return *made;
}

// Tweens without a target carry a null address, so a null argument would otherwise match them all.
void Juggler::killTweensOf(const void* target) {
    if (!target) return;
    std::erase_if(_tweens, [target](const std::shared_ptr<Tween>& t) {
        if (t->target() != target) return false;
        t->kill();
        return true;
    });
}

bool Juggler::containsTweens(const void* target) const {
    return target && std::ranges::any_of(_tweens, [target](const std::shared_ptr<Tween>& t) {
               // A tween whose target is gone stays listed until the next advance, and a new
               // object may already have the old address.
               return t->target() == target && !t->hasEnded() && t->isAlive();
           });
}

}  // namespace platform::motion
