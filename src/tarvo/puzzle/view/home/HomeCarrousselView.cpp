/*
 * Rotates banner buttons made from pictures that are already loaded. init() collects the usable
 * banners and fills the slots; from then on a delayed call runs rotate(), which swaps the oldest
 * button for the next and schedules itself again. _shown holds the buttons on display or fading
 * in, while _buttons also holds those fading out, so kill() can reach them all. A button's name
 * carries its banner's index in the reply, which is how onTriggered() finds the address.
 */
#include "tarvo/puzzle/view/home/HomeCarrousselView.h"

#include <algorithm>
#include <charconv>

#include "platform/display/Event.h"
#include "platform/display/Texture.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/LoaderQueue.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::display::Button;
using platform::display::Event;
using platform::motion::Juggler;

HomeCarrousselView::HomeCarrousselView(int slots, platform::runtime::Scheduler* scheduler)
    : _slots(std::max(1, slots)), _scheduler(scheduler) {
    _connections += addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
}

HomeCarrousselView::~HomeCarrousselView() { kill(); }

void HomeCarrousselView::init(const platform::runtime::LoaderQueue& pictures) {
    if (_inited || _killed || !crossSellVO) return;
    _inited = true;
    // With neither a given scheduler nor a current frame loop the first banners still show, but
    // they stay put.
    if (!_scheduler)
        if (auto* loop = platform::runtime::FrameLoop::current()) _scheduler = &loop->scheduler();
    const auto& banners = crossSellVO->crossSellArrayBanners;
    for (std::size_t i = 0; i < banners.size(); ++i) {
        const auto* picture = pictures.image(banners[i]->image);
        if (!picture || !picture->valid()) {
            // Its picture did not load: the banner is left out of the rotation.
            trace("HomeCarrousselView :: init :: no picture for banner " + std::to_string(i));
            continue;
        }
        // Keeps the index in the reply, not the position among loaded pictures: if banner 1 of 0
        // to 2 fails, _loaded is {0, 2}.
        _loaded.push_back(i);
        _pictures.emplace(i, *picture);
    }
    if (_loaded.empty()) return;
    // Never more slots than pictures, so no banner is shown twice at the start.
    const auto slots = std::min<std::size_t>(static_cast<std::size_t>(_slots), _loaded.size());
    for (std::size_t slot = 0; slot < slots; ++slot) buildSlot(slot);
    if (_loaded.size() >= 2) scheduleRotation();
}

std::shared_ptr<Button> HomeCarrousselView::makeButton() {
    const std::size_t banner = _loaded[_next];
    // Wraps round: with three loaded banners _next runs 0, 1, 2, 0. An empty _loaded would divide
    // by zero, which the early return in init() prevents.
    _next = (_next + 1) % _loaded.size();
    const auto& picture = _pictures.at(banner);
    auto texture = platform::display::Texture::fromPixels(picture.rgba.data(), picture.width, picture.height, 1);
    auto button = std::make_shared<Button>(texture);
    button->setName(BUTTON_PREFIX + std::to_string(banner));
    // Starts transparent and hidden; fade() makes it visible only when its delay is over.
    button->setAlpha(0);
    button->setVisible(false);
    _shown.push_back(button);
    _buttons.push_back(button);
    return button;
}

void HomeCarrousselView::buildSlot(std::size_t slot) {
    auto button = makeButton();
    button->setX(static_cast<float>(slot) * button->width());
    addChild(button);
    // Slots appear one after another: slot 0 at once, slot 1 after 0.5 seconds, slot 2 after 1.
    fade(button, 1, FADE_SECONDS * static_cast<double>(slot), false);
}

void HomeCarrousselView::scheduleRotation() {
    if (!_scheduler) return;
    _rotation = _scheduler->delaySeconds(DALAY_IN_SEC, [this] {
        // The call has been used up, so its id is cleared before rotate() stores a new one;
        // otherwise kill() could cancel a spent id.
        _rotation = 0;
        rotate();
    }, this);
}

void HomeCarrousselView::rotate() {
    if (_killed || _shown.empty()) return;
    // The oldest fades out and goes; the next fades in at its place once it has gone.
    auto leaving = _shown.front();
    // Leaves _shown now but stays in _buttons until its fade ends and releaseButton() drops it.
    _shown.erase(_shown.begin());
    fade(leaving, 0, 0, true);
    auto arriving = makeButton();
    arriving->setX(leaving->x());
    addChild(arriving);
    // The delay equals the length of the fade-out, so the two banners do not overlap in time.
    fade(arriving, 1, FADE_SECONDS, false);
    scheduleRotation();
}

void HomeCarrousselView::fade(const std::shared_ptr<Button>& button, double to, double delay, bool release) {
    auto* target = button.get();
    // shared_from_this() needs the carrousel to be owned by a shared_ptr already, so no fade may
    // start from the constructor. The weak references let a fade that ends late find nothing
    // instead of a dead object.
    std::weak_ptr<HomeCarrousselView> self = std::static_pointer_cast<HomeCarrousselView>(shared_from_this());
    std::weak_ptr<Button> weakButton = button;
    auto& tween = Juggler::main()
                      .tween(button, FADE_SECONDS)
                      .to([target] { return target->alpha(); }, [target](double v) { target->setAlpha(float(v)); }, to)
                      .delay(delay)
                      .onStart([target] { target->setVisible(true); });
    if (release)
        tween.onComplete([self, weakButton] {
            auto carroussel = self.lock();
            auto done = weakButton.lock();
            if (carroussel && done) carroussel->releaseButton(done);
        });
}

void HomeCarrousselView::releaseButton(const std::shared_ptr<Button>& button) {
    // The fade's callbacks use a bare pointer to the button, so its tweens end before the button
    // is let go.
    Juggler::main().killTweensOf(button.get());
    std::erase(_shown, button);
    // The caller's own reference keeps the button alive past this line, for the removal below.
    std::erase(_buttons, button);
    // Its texture goes with it: nothing else holds it.
    button->removeFromParent(true);
}

void HomeCarrousselView::kill() {
    if (_killed) return;
    // Set first, so a call arriving during the clean-up returns at once. The destructor and
    // dispose() both come here, and only the first call does the work.
    _killed = true;
    if (_rotation && _scheduler) _scheduler->cancel(_rotation);
    _rotation = 0;
    // The loop runs over a local list, so a callback from a removal cannot change it underneath.
    auto buttons = std::move(_buttons);
    _buttons.clear();
    _shown.clear();
    for (const auto& button : buttons) {
        Juggler::main().killTweensOf(button.get());
        button->removeFromParent(true);
    }
    _pictures.clear();
}

void HomeCarrousselView::dispose() {
    kill();
    Sprite::dispose();
}

void HomeCarrousselView::onTriggered(Event& event) {
    auto* button = dynamic_cast<Button*>(event.target());
    // Only direct children count, which leaves out buttons nested deeper.
    if (!button || button->parent() != this || !crossSellVO) return;
    const std::string& name = button->name();
    const std::string_view prefix = BUTTON_PREFIX;
    if (!name.starts_with(prefix)) return;
    std::size_t index = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, index);
    const auto& banners = crossSellVO->crossSellArrayBanners;
    // The whole rest of the name must be a number within the reply: "carroussel_2" passes if there
    // are three banners, "carroussel_2x" and "carroussel_" do not.
    if (ec != std::errc() || end != last || index >= banners.size()) return;
    // Bubbles, so the home mediator can listen on the view and need not know which carrousel is
    // current.
    dispatchEventWith(TRIGGERED_EVENT, true, Tap{banners[index]->url, banners[index]->internal_link});
}

}  // namespace tarvo::puzzle
