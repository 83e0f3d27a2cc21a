/*
 * Turns a hook's answer into the complete signal that ends a show or a hide: show() and hide()
 * dispatch their start signal, run the hook and pass its result to runSequence. Textures fetched
 * through getTexture are indexed by name, so that trashTextures can dispose of them together.
 */
#include "dorn/display/ScreenView.h"

#include <sstream>
#include <stdexcept>

namespace dorn::display {

std::string ScreenView::usedTextures() const {
    std::ostringstream out;
    out << "Used Textures for " << typeid(*this).name() << ":";
    for (const auto& [name, texture] : _textureIndex)
        out << "\n\tName: " << name << ", Texture: " << static_cast<const void*>(texture.get());
    return out.str();
}

void ScreenView::reportReady() {
    if (!_lazyInstantiation) return;
    _lazyInstantiation = false;
    show();
}

void ScreenView::show() {
    // A lazy screen ignores show() until reportReady clears the flag and calls it again.
    if (_lazyInstantiation) return;
    signalShow.dispatch();
    runSequence(onShowHook(), signalShowComplete,
                "Return value of onShowHook must be either a signal or a boolean value of true");
}

void ScreenView::hide() {
    signalHide.dispatch();
    runSequence(onHideHook(), signalHideComplete,
                "Return value of onHideHook must be either a signal or a boolean value of true");
}

void ScreenView::runSequence(HookResult result, platform::wiring::Signal<>& complete, const char* message) {
    if (auto* wait = std::get_if<platform::wiring::Signal<>*>(&result); wait && *wait) {
        // The reference stays valid because callers pass a signal that is a member of this screen,
        // as is _hookConnections.
        _hookConnections += (*wait)->addOnce([&complete] { complete.dispatch(); });
        return;
    }
    if (auto* done = std::get_if<bool>(&result); done && *done) {
        complete.dispatch();
        return;
    }
    // Reached by an answer of false and by a null signal pointer.
    throw std::invalid_argument(message);
}

std::shared_ptr<platform::display::Texture> ScreenView::getTexture(const std::string& name) {
    auto texture = _provider ? _provider->texture(name) : nullptr;
    // A missing texture is indexed too, as null, and so appears in usedTextures.
    _textureIndex[name] = texture;
    return texture;
}

void ScreenView::trashTextures() {
    for (const auto& entry : _textureIndex)
        if (_provider) _provider->trashTexture(entry.first);
    _textureIndex.clear();
}

}  // namespace dorn::display
