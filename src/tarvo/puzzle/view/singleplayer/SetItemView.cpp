/*
 * Builds a set tile in two stages. Joining the stage puts up the plate, the title and a
 * transparent square; loadImage() then fetches the preview, whose arrival swaps out the square,
 * starts a fade and adds the count ribbon. Success and failure both end in reportLoaded(), so a
 * listener on imageLoadedSignal can go on either way. The static helpers take a plain Sprite and
 * keep no state of their own.
 */
#include "tarvo/puzzle/view/singleplayer/SetItemView.h"

#include <numbers>

#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Image;

SetItemView::SetItemView(std::shared_ptr<PuzzleItemVO> item, std::string title, unsigned count)
    : titleTxt(std::move(title)), puzzleItemVO(std::move(item)), _count(count) {
    // Building waits for the stage because a virtual call made in the constructor would reach
    // SetItemView::build() and not a subclass's override. The flag stops a tile that is added
    // again from building twice.
    _connections += addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        if (_built) return;
        _built = true;
        build();
    });
}

std::shared_ptr<platform::display::DisplayObject> SetItemView::touchSquare() {
    return std::make_shared<RepeatingImage>(RepeatingImage::onePixel(0x00000000),
                                            platform::display::Rect{0, 0, IMAGE_WIDTH, IMAGE_WIDTH});
}

const std::string& SetItemView::previewUrl(const PuzzleItemVO& item) {
    // A scale of exactly 1.5 already takes the high-resolution picture. The result refers into the
    // item, so it lasts only as long as the item does.
    return Assets::getInstance().contentScaleFactor() < 1.5 ? item.preview_lores : item.preview_hires;
}

std::shared_ptr<Image> SetItemView::picture(const char* name, float x, float y) {
    auto texture = Assets::getTexture(name);
    if (!texture) return nullptr;
    auto image = std::make_shared<Image>(texture);
    image->setPosition(x, y);
    return image;
}

void SetItemView::build() {
    _square = touchSquare();
    addChild(_square);
    if (auto stack = picture(AssetNameConstants::ATLAS_STACK, -10, -10)) addChild(stack);
    if (auto plate = picture(AssetNameConstants::ATLAS_PUZZLE_BGSHAPE_BROWN, 0, 247)) addChild(plate);
    _title = TitleUtil::createPuzzleLabel(titleTxt);
    _title->setPosition(10, 256);
    addChild(_title);
}

void SetItemView::loadImage() {
    // A tile without an item returns without reporting. _preview stays set after a failed load, so
    // each tile tries only once.
    if (!puzzleItemVO || _preview || isDisposed()) return;
    _preview = std::make_shared<CacheableImageLoader>();
    addChild(_preview);
    _connections += _preview->imageLoadedSignal.add([this] { onPreviewLoaded(); });
    // The plate and title stand already; a failed preview only keeps the chain going.
    _connections += _preview->signalError.add([this] { reportLoaded(); });
    _preview->loadExternalBitmap(previewUrl(*puzzleItemVO), static_cast<std::uint32_t>(IMAGE_WIDTH),
                                 static_cast<std::uint32_t>(IMAGE_WIDTH));
}

void SetItemView::onPreviewLoaded() {
    // The member is emptied before the square is disposed, so a later dispose() finds null there
    // and skips it.
    if (_square) std::exchange(_square, nullptr)->removeFromParent(true);
    fadeIn(*this, *_preview, FADE_SECONDS);

    _ribbon = picture(AssetNameConstants::ATLAS_RIBBON, 151, -4);
    if (_ribbon) {
        addChild(_ribbon);
        _countLabel = TitleUtil::createPuzzleLabel(std::to_string(_count));
        _countLabel->setFontSize(18);
        _countLabel->setRotation(std::numbers::pi_v<float> / 4);
        // One digit sits a little further into the ribbon.
        const float nudge = _count < 9 ? 4 : 0;
        _countLabel->setPosition(_ribbon->x() + _ribbon->width() / 2 + 6 + nudge,
                                 _ribbon->y() + _ribbon->height() / 2 - 30 + nudge);
        addChild(_countLabel);
    }
    reportLoaded();
}

void SetItemView::reportLoaded() { reportOnce(*this, imageLoadedSignal, _reported); }

void SetItemView::fadeIn(platform::display::Sprite& tile, DisplayObject& picture, double seconds) {
    auto* shown = &picture;
    auto* flattened = &tile;
    // The tween dies with the tile, which owns the picture.
    platform::motion::Juggler::main()
        .tween(tile.weak_from_this(), seconds)
        .from([shown] { return shown->alpha(); }, [shown](double v) { shown->setAlpha(float(v)); }, 0)
        .onComplete([flattened] { flattened->flatten(); });
}

void SetItemView::reportOnce(platform::display::Sprite& tile, platform::wiring::Signal<>& signal, bool& reported) {
    if (reported) return;
    // Set before the dispatch, so a listener that leads back here cannot cause a second report.
    // The strong reference below keeps the tile, and with it the signal, alive for removeAll() if
    // a listener drops the last owner.
    reported = true;
    auto alive = tile.weak_from_this().lock();
    signal.dispatch();
    signal.removeAll();
}

void SetItemView::releaseParts(platform::display::Sprite& tile, platform::wiring::ConnectionSet& connections,
                               platform::wiring::Signal<>& loaded,
                               std::initializer_list<platform::display::DisplayObject*> parts) {
    // The tweens go first because fadeIn() captures raw pointers to the tile and its picture.
    // Parts may be null, and the caller still owns them afterwards.
    platform::motion::Juggler::main().killTweensOf(static_cast<const platform::display::DisplayObject*>(&tile));
    connections.disconnectAll();
    loaded.removeAll();
    for (auto* part : parts)
        if (part) part->dispose();
}

void SetItemView::dispose() {
    if (isDisposed()) return;
    releaseParts(*this, _connections, imageLoadedSignal, {_title.get(), _preview.get(), _square.get()});
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
