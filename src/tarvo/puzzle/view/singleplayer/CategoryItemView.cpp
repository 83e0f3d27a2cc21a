/*
 * Builds one tile in stages: joining the stage gives it a touch square, loadImage() starts the
 * picture, and the loader's answer brings the plate and title. Success and failure both pass
 * through showPlateAndTitle() and end in reportLoaded(), so a listener waiting on
 * imageLoadedSignal hears of a picture that failed too. The flags _built, _shown and _reported
 * belong to these stages and keep a repeated event from building the same parts twice. The item
 * may be null: the tile then has no plate and an empty title.
 */
#include "tarvo/puzzle/view/singleplayer/CategoryItemView.h"

#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/puzzle/popup/SavedPuzzlePopup.h"
#include "tarvo/puzzle/view/singleplayer/CategoryStyle.h"
#include "tarvo/puzzle/view/singleplayer/SetItemView.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::Image;

namespace {
// A plain function pointer carries no default arguments, so each call here must pass the position
// as well as the name.
const auto picture = &SetItemView::picture;
}  // namespace

CategoryItemView::CategoryItemView(std::shared_ptr<PuzzleItemVO> item, std::string locale,
                                   std::shared_ptr<SelectedPuzzleVO> savedGame, std::string noInternetText)
    : puzzleItemVO(std::move(item)),
      inLocales(std::move(locale)),
      _savedGame(std::move(savedGame)),
      _noInternetText(std::move(noInternetText)) {
    _connections += addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
}

void CategoryItemView::build() {
    if (_built) return;
    _built = true;
    _square = SetItemView::touchSquare();
    addChild(_square);
}

// A second call does nothing while a loader exists. After a failure _preview is null again, so a
// new call makes a new loader, and _shown keeps the plate and title from being added twice.
void CategoryItemView::loadImage() {
    if (_preview || isDisposed()) return;
    _preview = std::make_shared<CacheableImageLoader>();
    addChild(_preview);
    // Both answers are connected before the load starts, so one that comes at once is not missed.
    _connections += _preview->imageLoadedSignal.add([this] { onPreviewLoaded(); });
    _connections += _preview->signalError.add([this] { onPreviewFailed(); });
    const auto w = static_cast<std::uint32_t>(IMAGE_WIDTH);
    _preview->loadExternalBitmap(puzzleItemVO ? SetItemView::previewUrl(*puzzleItemVO) : std::string(), w, w);
}

void CategoryItemView::onPreviewLoaded() {
    if (_square) std::exchange(_square, nullptr)->removeFromParent(true);
    showPlateAndTitle();
    SetItemView::fadeIn(*this, *_preview, FADE_SECONDS);
    reportLoaded();
}

void CategoryItemView::onPreviewFailed() {
    // The square stays as the touch area; the spinner goes with the loader.
    if (_preview) std::exchange(_preview, nullptr)->removeFromParent(true);
    showPlateAndTitle();
    _noInternet = TextUtil::createBodyText(_noInternetText, 10, 90, IMAGE_WIDTH - 20, 60,
                                           AssetNameConstants::FONT_UBUNTUBOLD, false, 14);
    if (_noInternet) {
        _noInternet->setTouchable(false);
        addChild(_noInternet);
    }
    reportLoaded();
}

void CategoryItemView::showPlateAndTitle() {
    if (_shown) return;
    _shown = true;
    const bool saved = isSavedGame();
    if (puzzleItemVO) {
        _plate = picture(CategoryStyle::plate(*puzzleItemVO, saved), 0, 247);
        if (_plate) addChild(_plate);
    }
    _title = TitleUtil::createPuzzleLabel(puzzleItemVO ? CategoryStyle::title(*puzzleItemVO, inLocales) : "");
    // Width, height and scaling are set before textBounds() is read below, because the measured
    // height decides whether the title stands at 251 or 256.
    _title->setWidth(220);
    _title->setHeight(saved ? 40 : 30);
    _title->setAutoScale(true);
    // A title of two lines stands a little higher.
    _title->setPosition(10, _title->textBounds().height > 20 ? 251 : 256);
    addChild(_title);
    if (saved) buildInfoRow();
}

// Runs just for a saved game, so _savedGame is not null, but its state may be: the piece count
// then reads 0. Positions are relative to the row, so a label at 40 stands at 247 + 40 = 287 in
// the tile. Flattening comes last, when all the parts are in.
void CategoryItemView::buildInfoRow() {
    _infoRow = std::make_shared<platform::display::Sprite>();
    _infoRow->setY(247);
    if (auto icons = picture(AssetNameConstants::ATLAS_SAVED_GAME_INFO_ICONS, 10, 30)) _infoRow->addChild(icons);
    const PuzzleStateVO* state = _savedGame->stateVO.get();
    auto label = [this](const std::string& text, float x) {
        auto field = TitleUtil::createPuzzleLabel(text);
        field->setPosition(x, 40);
        _infoRow->addChild(field);
        return field;
    };
    _pieces = label(std::to_string(state ? state->pieces.size() : 0), 34);
    _time = label(SavedPuzzlePopup::timeText(state), 100);
    _progress = label(SavedPuzzlePopup::progressText(state), 170);
    addChild(_infoRow);
    _infoRow->flatten();
}

void CategoryItemView::reportLoaded() { SetItemView::reportOnce(*this, imageLoadedSignal, _reported); }

void CategoryItemView::dispose() {
    if (isDisposed()) return;
    // Some of these pointers can be null: a loaded tile has given up its square, a failed one its
    // loader.
    SetItemView::releaseParts(*this, _connections, imageLoadedSignal, {_title.get(), _preview.get(), _square.get()});
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
