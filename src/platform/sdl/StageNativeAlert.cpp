/*
 * Queues alerts and shows the front one as a layer of display objects whose panel and button faces
 * are painted with Cairo. show() adds to the queue, build() lays out the front alert, and close()
 * removes it, posts its answer and builds the next. Button taps, press(), dismiss() and the back
 * key all end in close(). Back presses are merely counted in SDL's event watch, and onFrame() acts
 * on the count, so the display objects are not touched from the watch's thread.
 */
#include "platform/sdl/StageNativeAlert.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/Button.h"
#include "platform/display/Engine.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform::sdl {

using display::Rect;

namespace {

// Lengths here are in stage units; paint() applies the content scale when it makes the pixels.
constexpr float kMaxPanelWidth = 420;
constexpr float kScreenMargin = 24;
constexpr float kPadding = 28;
constexpr float kShadow = 14;  // room around the panel for its shadow
constexpr float kButtonHeight = 50;
constexpr float kGap = 12;
constexpr float kTitleSize = 23, kMessageSize = 18, kButtonSize = 19;
constexpr std::uint32_t kCream = 0xFBF3E3, kRim = 0xD6BE96, kTitleColor = 0x3A291C, kMessageColor = 0x5E4938;
// The first button (the cancel label, which callers use for "OK") is the primary one.
constexpr std::uint32_t kPrimary = 0x4F9B34, kSecondary = 0xB5472F;

// Falls back to 1 when no engine is current or its factor is not positive, so that paint() never
// scales by zero.
float contentScale() {
    display::Engine* engine = display::Engine::current();
    const float s = engine ? engine->contentScaleFactor() : 1.0f;
    return s > 0 ? s : 1.0f;
}

struct Rgb {
    double r, g, b;
};
// Splits 0xRRGGBB into channels from 0 to 1, as Cairo wants them: 0x4F9B34 is 79, 155, 52, so
// about 0.31, 0.61, 0.20.
Rgb rgb(std::uint32_t c) { return {((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0}; }
// Linear blend: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
const Rgb kWhite{1, 1, 1}, kBlack{0, 0, 0};

// Only lays down the path; the caller fills or strokes it. The four arcs run from the top right
// corner round to the top left, and Cairo joins them with the straight sides.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half a side would make the arcs overlap: 20 on a box 10 wide becomes 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Draws in logical units onto a transparent surface of w x h units at the content scale.
template <class Draw>
std::shared_ptr<display::Texture> paint(float w, float h, Draw draw) {
    const float scale = contentScale();
    // Rounded up so the last part of a unit is not cut off, and at least 1 so the surface is never
    // empty: 176 x 50 units at scale 1.5 make 264 x 75 pixels.
    const int pw = std::max(1, int(std::ceil(w * scale))), ph = std::max(1, int(std::ceil(h * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);

    // Cairo's premultiplied native-endian ARGB goes to the texture as it is.
    auto texture = display::Texture::fromPremultipliedPixels(cairo_image_surface_get_data(surface), pw, ph,
                                                            cairo_image_surface_get_stride(surface), scale);
    // The pixel data belongs to the surface, so this comes after the texture is made.
    cairo_surface_destroy(surface);
    return texture;
}

// The panel, with a soft shadow in a margin of kShadow around it.
std::shared_ptr<display::Texture> drawPanel(float w, float h) {
    return paint(w + 2 * kShadow, h + 2 * kShadow, [w, h](cairo_t* cr) {
        // Fourteen faint shapes lie on top of one another, from largest to smallest and 5 units
        // low. Near the panel all of them overlap, about 27% dark (1 - 0.978^14), and fewer do
        // further out, which gives the soft edge.
        for (int i = int(kShadow); i > 0; --i) {
            roundedRect(cr, kShadow - i * 0.7, kShadow - i * 0.7 + 5, w + i * 1.4, h + i * 1.4, 22 + i);
            cairo_set_source_rgba(cr, 0.1, 0.05, 0, 0.022);
            cairo_fill(cr);
        }
        const Rgb cream = rgb(kCream), rim = rgb(kRim);
        roundedRect(cr, kShadow, kShadow, w, h, 20);
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, kShadow, 0, kShadow + h);
        cairo_pattern_add_color_stop_rgb(fill, 0, cream.r, cream.g, cream.b);
        const Rgb low = rgb(0xEEDFC4);
        cairo_pattern_add_color_stop_rgb(fill, 1, low.r, low.g, low.b);
        cairo_set_source(cr, fill);
        // Keeps the path, so the rim below is stroked along the same outline.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgb(cr, rim.r, rim.g, rim.b);
        cairo_stroke(cr);
        // A light inner rim, as on the game's other panels.
        roundedRect(cr, kShadow + 5, kShadow + 5, w - 10, h - 10, 15);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_stroke(cr);
    });
}

std::shared_ptr<display::Texture> drawButton(float w, float h, std::uint32_t color) {
    return paint(w, h, [w, h, color](cairo_t* cr) {
        const Rgb base = rgb(color), top = mix(base, kWhite, 0.28), bottom = mix(base, kBlack, 0.12);
        const Rgb lip = mix(base, kBlack, 0.38);
        roundedRect(cr, 0, 2, w, h - 2, 13);  // the darker lip shows below the face
        cairo_set_source_rgb(cr, lip.r, lip.g, lip.b);
        cairo_fill(cr);
        // For a height of 50 the face ends at 45 and the lip at 50, so 5 units of lip show.
        // build() makes the label 5 shorter to match.
        roundedRect(cr, 1, 0, w - 2, h - 5, 12);
        cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, h - 5);
        cairo_pattern_add_color_stop_rgb(face, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(face, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, face);
        cairo_fill(cr);
        cairo_pattern_destroy(face);
        // A fading white sheen over the upper half of the face.
        roundedRect(cr, 4, 2, w - 8, (h - 5) * 0.5, 10);
        cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 2, 0, 2 + (h - 5) * 0.5);
        cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.02);
        cairo_set_source(cr, gloss);
        cairo_fill(cr);
        cairo_pattern_destroy(gloss);
    });
}

// Makes a centred text field just as tall as its text. It starts 1000 high to leave room for
// wrapped lines, is measured, and is then cut down; top alignment keeps the text in place when the
// height changes.
std::shared_ptr<display::TextField> text(const std::string& value, const std::string& font, float size,
                                         std::uint32_t color, float width) {
    auto field = std::make_shared<display::TextField>(width, 1000, value,
                                                      font.empty() ? display::FontRegistry::defaultFontName() : font,
                                                      size, color);
    field->setVAlign(display::VAlign::Top);
    field->setHAlign(display::HAlign::Center);
    field->setTouchable(false);
    const Rect bounds = field->textBounds();
    field->setHeight(std::ceil(bounds.y + bounds.height));
    return field;
}

}  // namespace

StageNativeAlert::StageNativeAlert(const std::shared_ptr<display::Stage>& stage, runtime::MainQueue& queue,
                                   Style style)
    : _stage(stage), _queue(queue), _style(std::move(style)) {
    // SDL now holds a raw pointer to this object, which is why it must not be copied and the
    // destructor must remove the watch.
    SDL_AddEventWatch(&StageNativeAlert::watchEvents, this);
}

StageNativeAlert::~StageNativeAlert() {
    // Needs the same function and pointer as when it was added, or SDL finds no match and would go
    // on calling a dead object.
    SDL_DelEventWatch(&StageNativeAlert::watchEvents, this);
    // A stage that is gone (or going) has taken its children with it.
    if (_layer && !_stage.expired()) _layer->removeFromParent(true);
}

int StageNativeAlert::watchEvents(void* self, SDL_Event* event) {
    // Key repeats are skipped, so a held key counts as one press.
    if (event->type == SDL_KEYDOWN && !event->key.repeat &&
        (event->key.keysym.scancode == SDL_SCANCODE_ESCAPE || event->key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        static_cast<StageNativeAlert*>(self)->_backPresses.fetch_add(1);
    // SDL ignores the result of an event watch; the key event still reaches the normal queue.
    return 1;
}

void StageNativeAlert::show(const std::string& title, const std::string& message, const std::string& cancelLabel,
                            const std::vector<std::string>& otherLabels, AnswerCallback answer) {
    Pending alert{title, message, {cancelLabel}, std::move(answer)};
    // Button indexes follow this order: with cancel "OK" and one other label "More", OK answers 0
    // and More answers 1.
    alert.labels.insert(alert.labels.end(), otherLabels.begin(), otherLabels.end());
    _pending.push_back(std::move(alert));
    // Only the first alert is built here; a later one is built by close() when its turn comes.
    if (_pending.size() == 1) build();
}

std::string StageNativeAlert::visibleTitle() const { return _pending.empty() ? std::string() : _pending.front().title; }

std::optional<Rect> StageNativeAlert::buttonBounds(int index) const {
    // No layer means nothing is on the stage, so there is no button to find.
    if (!_layer || index < 0 || index >= int(_buttons.size())) return std::nullopt;
    Rect r = _buttons[std::size_t(index)];
    r.x += _layer->x();
    r.y += _layer->y();
    return r;
}

void StageNativeAlert::press(int index) {
    if (_pending.empty()) throw std::logic_error("StageNativeAlert: no alert is showing");
    if (index < 0 || index >= int(_pending.front().labels.size()))
        throw std::logic_error("StageNativeAlert: the alert has no button " + std::to_string(index));
    close(index);
}

void StageNativeAlert::dismiss() {
    if (_pending.empty()) throw std::logic_error("StageNativeAlert: no alert is showing");
    close(std::nullopt);
}

void StageNativeAlert::build() {
    // Takes the current count as the baseline, so a press made before this alert appeared does not
    // close it.
    _backPressesSeen = _backPresses.load();
    auto stage = _stage.lock();
    if (!stage) return;
    const Pending& alert = _pending.front();
    const float stageW = stage->stageWidth(), stageH = stage->stageHeight();

    _layer = std::make_shared<display::Sprite>();
    _layer->setName("nativeAlert");
    // Takes every touch, so nothing below the alert can be used.
    auto dim = std::make_shared<display::Quad>(stageW, stageH, 0x000000);
    dim->setAlpha(0.5f);
    _layer->addChild(dim);

    // On a stage 1024 wide this is 420, leaving 364 inside the padding; on one 320 wide it is 320
    // - 48 = 272, leaving 216.
    const float panelW = std::min(kMaxPanelWidth, stageW - 2 * kScreenMargin);
    const float innerW = panelW - 2 * kPadding;
    std::vector<std::shared_ptr<display::TextField>> texts;
    float contentH = 0;
    for (auto [value, font, size, color] : {std::tuple{&alert.title, &_style.titleFont, kTitleSize, kTitleColor},
                                            std::tuple{&alert.message, &_style.messageFont, kMessageSize, kMessageColor}}) {
        // An empty title or message takes no room, and the gap of 10 comes only between two texts.
        if (value->empty()) continue;
        if (!texts.empty()) contentH += 10;
        texts.push_back(text(*value, *font, size, color, innerW));
        texts.back()->setY(contentH);
        contentH += texts.back()->height();
    }

    const int count = int(alert.labels.size());
    const bool row = count <= 2;
    // With 364 inside, two buttons in a row are (364 - 12) / 2 = 176 wide. Three are stacked at
    // full width and take 3 * 50 + 2 * 12 = 174 in height.
    const float buttonW = row ? (innerW - kGap * float(count - 1)) / float(count) : innerW;
    const float buttonsH = row ? kButtonHeight : float(count) * kButtonHeight + float(count - 1) * kGap;
    const float panelH = kPadding + contentH + (texts.empty() ? 0 : 24) + buttonsH + kPadding;
    const float panelX = std::round((stageW - panelW) / 2), panelY = std::round((stageH - panelH) / 2);

    auto panel = std::make_shared<display::Image>(drawPanel(panelW, panelH));
    // The image includes the shadow margin, so it is moved up and left by that much to put the
    // panel itself at panelX, panelY.
    panel->setPosition(panelX - kShadow, panelY - kShadow);
    _layer->addChild(panel);
    for (auto& field : texts) {
        // y() still holds the offset within the text block set above, and is read before the new
        // position replaces it.
        field->setPosition(panelX + kPadding, panelY + kPadding + field->y());
        _layer->addChild(field);
    }

    _buttons.clear();
    const float buttonsY = panelY + panelH - kPadding - buttonsH;
    for (int i = 0; i < count; ++i) {
        const Rect r{panelX + kPadding + (row ? float(i) * (buttonW + kGap) : 0),
                     buttonsY + (row ? 0 : float(i) * (kButtonHeight + kGap)), buttonW, kButtonHeight};
        auto button = std::make_shared<display::Button>(drawButton(r.width, r.height, i == 0 ? kPrimary : kSecondary));
        button->setName("alertButton" + std::to_string(i));
        button->setPosition(r.x, r.y);
        auto& label = button->textField();
        label.setFontName(_style.buttonFont.empty() ? display::FontRegistry::defaultFontName() : _style.buttonFont);
        label.setFontSize(kButtonSize);
        label.setColor(0xFFFFFF);
        label.setHeight(r.height - 5);  // centred on the face, above the lip
        label.setAutoScale(true);
        label.setText(alert.labels[std::size_t(i)]);
        // The buttons die with the layer, which this alert owns: capturing `this` is safe.
        button->addEventListener(display::Event::TRIGGERED, [this, i](display::Event&) { close(i); }).release();
        _layer->addChild(button);
        // Recorded for buttonBounds(), in the same order as the labels.
        _buttons.push_back(r);
    }

    _layer->addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) { onFrame(); }).release();
    stage->addChild(_layer);
}

void StageNativeAlert::onFrame() {
    const unsigned presses = _backPresses.load();
    // Several presses between two frames close one alert, not several. If the count was 3 at
    // build, a 4 or a 5 has the same effect.
    if (presses != _backPressesSeen) {
        _backPressesSeen = presses;
        close(std::nullopt);
        return;
    }
    // Moves the layer only when something lies above it, and only while it is still a child of
    // this stage, so a layer removed by others is not put back.
    auto stage = _stage.lock();
    if (stage && _layer && _layer->parent() == stage.get() && stage->getChildIndex(_layer.get()) != stage->numChildren() - 1)
        stage->addChild(_layer);  // back to the front
}

void StageNativeAlert::close(std::optional<int> index) {
    if (_pending.empty()) return;
    // Moved out first, because pop_front destroys the entry that holds it.
    AnswerCallback answer = std::move(_pending.front().answer);
    _pending.pop_front();
    if (_layer) {
        for (auto& child : _layer->children()) {
            // The panel and button textures were painted for this alert alone, so they are
            // released here rather than whenever the last reference goes.
            if (auto* image = dynamic_cast<display::Image*>(child.get())) image->texture()->dispose();
            if (auto* button = dynamic_cast<display::Button*>(child.get())) button->upState()->dispose();
        }
        _layer->removeFromParent(true);
        _layer.reset();
    }
    _buttons.clear();
    // The task holds the callback and index but not this object, so it does not depend on the
    // alert still existing. No index means closed without a button.
    if (answer) _queue.post([answer = std::move(answer), index] { answer(index); });
    // The next alert is already up when the posted answer runs; an alert that the answer shows
    // waits behind it.
    if (!_pending.empty()) build();
}

}  // namespace platform::sdl
