#pragma once

#include <SDL2/SDL_events.h>

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Rect.h"
#include "platform/display/Stage.h"
#include "platform/runtime/MainQueue.h"
#include "platform/services/NativeAlert.h"

namespace platform::display {
class Sprite;
}

namespace platform::sdl {

// The alert drawn by the game itself, in a layer on top of the stage: a dim backdrop that
// takes every touch, a rounded cream panel with the title, the message and one button per
// label (in a row for two, stacked for more). One alert shows at a time; later ones wait
// in turn. A press, Escape or the back key closes the alert at once, and its answer is
// posted to the main queue, so it arrives on a later frame. The layer climbs back to the
// top of the stage every frame, above anything added after it.
class StageNativeAlert : public services::NativeAlert {
public:
    struct Style {
        // Font names of the display's FontRegistry; empty takes its default font.
        std::string titleFont;
        std::string messageFont;
        std::string buttonFont;
    };

    StageNativeAlert(const std::shared_ptr<display::Stage>& stage, runtime::MainQueue& queue, Style style = {});
    ~StageNativeAlert() override;
    StageNativeAlert(const StageNativeAlert&) = delete;
    StageNativeAlert& operator=(const StageNativeAlert&) = delete;

    void show(const std::string& title, const std::string& message, const std::string& cancelLabel,
              const std::vector<std::string>& otherLabels, AnswerCallback answer) override;

    bool isShowing() const { return !_pending.empty(); }
    // Alerts waiting behind the visible one.
    std::size_t queuedCount() const { return _pending.empty() ? 0 : _pending.size() - 1; }
    // The title of the visible alert ("" when none).
    std::string visibleTitle() const;
    // A button of the visible alert in stage coordinates: where a script taps it.
    std::optional<display::Rect> buttonBounds(int index) const;
    // Press a button of the visible alert as a tap would, or close it as Escape would.
    // Throws std::logic_error when no alert shows or it has no such button.
    void press(int index);
    void dismiss();

    // The layer, while an alert shows (tests and screenshots).
    const std::shared_ptr<display::Sprite>& layer() const { return _layer; }

private:
    struct Pending {
        std::string title, message;
        std::vector<std::string> labels;  // the cancel label first
        AnswerCallback answer;
    };

    static int watchEvents(void* self, SDL_Event* event);
    void build();
    void close(std::optional<int> index);
    void onFrame();

    std::weak_ptr<display::Stage> _stage;
    runtime::MainQueue& _queue;
    Style _style;
    std::deque<Pending> _pending;  // the front one is visible
    std::shared_ptr<display::Sprite> _layer;
    std::vector<display::Rect> _buttons;  // in the layer's coordinates
    // Escape and back presses counted by SDL's event watch, which may run on another thread.
    std::atomic<unsigned> _backPresses{0};
    unsigned _backPressesSeen = 0;
};

}  // namespace platform::sdl
