/*
 * Feeds hand-built SDL events to an application object and compares the activation signals it
 * raises with a string of letters. Two builders zero an event and set its type, and a table pairs
 * event sequences with the signals expected. Each row gets its own application, so no state
 * carries over, and the handlers are connected before the first event is applied.
 */
#include "platform/sdl/ApplicationEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Application.h"

namespace platform::sdl {
namespace {

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event appEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(ApplicationEvents, SignalOnlyRealChangesOfActivation) {
    const SDL_Event gained = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    const SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    const SDL_Event minimized = windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    const SDL_Event restored = windowEvent(SDL_WINDOWEVENT_RESTORED);
    const SDL_Event background = appEvent(SDL_APP_WILLENTERBACKGROUND);
    const SDL_Event foreground = appEvent(SDL_APP_DIDENTERFOREGROUND);

    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::string signals;  // 'A' activated, 'D' deactivated
    };
    // With lost, gained, gained, restored, foreground, the first event gives D and the second A;
    // the other three find the app already active and add nothing.
    const Case cases[] = {
        {"first focus at start-up", {gained}, ""},
        {"focus lost and back", {lost, gained}, "DA"},
        {"no double activation", {lost, gained, gained, restored, foreground}, "DA"},
        {"several reasons to deactivate", {lost, minimized, background}, "D"},
        {"minimise and restore", {minimized, restored, gained}, "DA"},
        {"background and foreground", {background, foreground, lost, gained}, "DADA"},
        {"other window events",
         {windowEvent(SDL_WINDOWEVENT_MOVED), windowEvent(SDL_WINDOWEVENT_EXPOSED), appEvent(SDL_MOUSEMOTION)},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::Application app;
        std::string signals;
        app.activated.add([&] { signals += 'A'; }).release();
        app.deactivated.add([&] { signals += 'D'; }).release();
        for (const auto& e : c.events) ApplicationEvents::apply(app, e);
        EXPECT_EQ(signals, c.signals);
        // An app that has signalled nothing is still active, hence the empty case; otherwise the
        // last letter decides, so D alone means inactive.
        EXPECT_EQ(app.active(), signals.empty() || signals.back() == 'A');
    }
}

}  // namespace
}  // namespace platform::sdl
