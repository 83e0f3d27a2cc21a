#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/controls/Screen.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"

namespace platform::display {
class Texture;
}

namespace dorn::display {

// Where screens take their textures from: the app's asset registry.
class TextureProvider {
public:
    virtual ~TextureProvider() = default;
    // The texture of that name, or null.
    virtual std::shared_ptr<platform::display::Texture> texture(const std::string& name) = 0;
    // Disposes and forgets the texture of that name, if there is one.
    virtual void trashTexture(const std::string& name) = 0;
};

// A screen with a show and hide protocol: show() and hide() run an overridable hook
// between their start and complete signals; a hook answers true (done now) or a
// signal to wait for.
class ScreenView : public platform::controls::Screen {
public:
    using HookResult = std::variant<bool, platform::wiring::Signal<>*>;

    explicit ScreenView(bool lazyInstantiation = false) : _lazyInstantiation(lazyInstantiation) {}

    platform::wiring::Signal<> signalShow;
    platform::wiring::Signal<> signalShowComplete;
    platform::wiring::Signal<> signalHide;
    platform::wiring::Signal<> signalHideComplete;
    platform::wiring::Signal<std::string> signalChangeScreen;

    // Called by the presenter after the next screen has shown.
    virtual void destroy() {}
    virtual std::string usedTextures() const;
    // Clears the lazy flag and shows the screen, if it was lazy.
    virtual void reportReady();
    virtual void show();
    virtual void hide();

    // Installed by the app when it prepares its asset registry; without one, screens get no textures.
    static void setTextureProvider(TextureProvider* provider) { _provider = provider; }

protected:
    virtual HookResult onShowHook() { return true; }
    virtual HookResult onHideHook() { return true; }
    virtual std::shared_ptr<platform::display::Texture> getTexture(const std::string& name);
    virtual void trashTextures();

    std::map<std::string, std::shared_ptr<platform::display::Texture>> _textureIndex;

private:
    void runSequence(HookResult result, platform::wiring::Signal<>& complete, const char* message);

    bool _lazyInstantiation;
    platform::wiring::ConnectionSet _hookConnections;
    static inline TextureProvider* _provider = nullptr;
};

}  // namespace dorn::display
