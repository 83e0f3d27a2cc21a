/*
 * Shows a saved game and lets the player continue it or delete it after a question. init() first
 * settles whether the game is finished, since that decides the picture and whether continue is
 * offered, then builds the parts. Two buttons serve both the info and the question: showQuestion()
 * changes their names, labels and places, and onTriggered() acts on the name a button has at that
 * moment. fadeTo() makes that change while everything is faded out. The preview and its tagline
 * are finished separately, once the image has loaded.
 */
#include "tarvo/puzzle/view/puzzle/popup/SavedPuzzlePopup.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/display/DropShadowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/utils/NumberUtils.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::motion::Juggler;

namespace {

constexpr float kPreviewY = 70;
constexpr float kFadeIn = 1.2f;
constexpr float kButtonScale = 0.8f;
// Children of the info block count from this point, so the time label at y 53 stands at 548 + 53 =
// 601 in the popup.
constexpr float kInfoX = 100, kInfoY = 548;
// Clear of the background's border.
constexpr float kBottomMargin = 12;
constexpr std::uint32_t kTaglineColor = 0x333333;
constexpr std::uint32_t kInfoColor = 0x2F2F2F;

// The share of the game that is done, 0 when the state has none that is a number.
double percentage(const PuzzleStateVO* state) {
    // A fraction, with 1 for the whole game. NaN and infinity both become 0, so the callers can
    // calculate without further tests.
    const double value = state ? state->percentageComplete : 0;
    return std::isfinite(value) ? value : 0;
}

// Restyles a puzzle title label for the info block: smaller, darker and without its filter. The x
// of 44 leaves room for the icon on its left.
std::shared_ptr<platform::display::TextField> infoLabel(const std::string& text, float y) {
    auto label = TitleUtil::createPuzzleLabel(text);
    label->setFontSize(16);
    label->setColor(kInfoColor);
    label->setFilter(nullptr);
    label->setPosition(44, y);
    return label;
}

}  // namespace

SavedPuzzlePopup::SavedPuzzlePopup(std::shared_ptr<SelectedPuzzleVO> selectedPuzzleVO)
    : _selectedPuzzleVO(std::move(selectedPuzzleVO)) {
    // The other methods dereference the record without a test. Its state and puzzle item may still
    // be null and are checked where they are used.
    if (!_selectedPuzzleVO) _selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
}

// Compares the unrounded value: 0.996 gives 99.6 and is not finished, although progressText()
// rounds it to "100%".
bool SavedPuzzlePopup::isGameFinished(const PuzzleStateVO* state) { return percentage(state) * 100 == 100; }

std::string SavedPuzzlePopup::progressText(const PuzzleStateVO* state) {
    // snprintf cuts a huge number to 31 characters instead of writing past the buffer. A share of
    // 0.456 becomes 45.6, then "46%".
    char text[32];
    // + 0.0 turns a rounded -0 into 0.
    std::snprintf(text, sizeof text, "%.0f%%", std::round(percentage(state) * 100) + 0.0);
    return text;
}

std::string SavedPuzzlePopup::timeText(const PuzzleStateVO* state) {
    double seconds = 0;
    if (state) {
        const std::string& time = state->time;
        const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), seconds);
        // The whole string has to be a number. "12s" would otherwise leave the 12 that was read
        // before the "s"; an empty string is an error and also counts 0. "75.9" passes and is cut
        // to 75, shown as 00:01:15.
        if (error != std::errc() || end != time.data() + time.size()) seconds = 0;
    }
    // NumberUtils counts only whole, finite, non-negative seconds.
    return NumberUtils::convertToHHMMSS(std::trunc(seconds));
}

void SavedPuzzlePopup::init() {
    // Must come before the build steps: buildPreview() chooses the picture by it and
    // showQuestion() the visible buttons. buildGameInfo() in turn must precede buildButtons(),
    // which ends by filling the info block.
    _finished = isGameFinished(_selectedPuzzleVO->stateVO.get());
    buildPreview();
    buildGameInfo();
    buildButtons();
    // The question starts level with the buttons and shrinks to end above the popup's
    // bottom border: in some languages it takes six lines.
    const float questionY = 40;
    // The text is placed inside the info block, so the block's own y is subtracted as well: the
    // height is POPUP_HEIGHT - 548 - 40 - 12. It is not added here; showQuestion() does that when
    // the question is asked.
    _confirmText = TextUtil::createBodyText(deleteConfirmText, 0, questionY, 160,
                                            float(POPUP_HEIGHT) - kInfoY - questionY - kBottomMargin,
                                            AssetNameConstants::FONT_UBUNTUREGULAR, true, 16);
    _confirmText->setColor(kInfoColor);
    _confirmText->setAutoScale(true);
    // One listener on the popup hears both buttons, because their events bubble up to it. Renaming
    // a button therefore needs no new listener.
    _connections += addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
}

void SavedPuzzlePopup::buildPreview() {
    _preview = std::make_shared<CacheableImageLoader>();
    _preview->setPosition(0, kPreviewY);
    addChild(_preview);
    _connections += _preview->imageLoadedSignal.add([this] { onPreviewLoaded(); });
    std::string url;
    if (const auto& item = _selectedPuzzleVO->puzzleItemVO) {
        if (!_finished)
            url = item->preview_hint_hires;
        else
            url = Assets::getInstance().contentScaleFactor() < 1.5 ? item->puzzle_hires : item->puzzle_lores;
    }
    _preview->loadExternalBitmap(url, PREVIEW_WIDTH, PREVIEW_HEIGHT);

    // Only created here. Its y depends on the height of the loaded image, so onPreviewLoaded()
    // places and adds it.
    _tagline = TextUtil::createTextField(tagline, 0, 0, float(POPUP_WIDTH) - 400, 50,
                                         AssetNameConstants::FONT_UBUNTUREGULAR, 20, kTaglineColor);
    _tagline->setHAlign(platform::display::HAlign::Center);
    _tagline->setAutoScale(true);
}

void SavedPuzzlePopup::buildGameInfo() {
    // The outer sprite stays on the popup while its content changes between the info and the
    // question, so a fade of this one object covers whichever is shown.
    _infoBlock = std::make_shared<platform::display::Sprite>();
    _infoBlock->setPosition(kInfoX, kInfoY);
    addChild(_infoBlock);
    _gameInfo = std::make_shared<platform::display::Sprite>();
    _infoBlock->addChild(_gameInfo);
    for (auto [texture, y] : {std::pair{AssetNameConstants::ATLAS_SAVE_GAME_INFO_ICON_PIECE, 0.0f},
                              std::pair{AssetNameConstants::ATLAS_SAVE_GAME_INFO_ICON_TIME, 50.0f},
                              std::pair{AssetNameConstants::ATLAS_SAVE_GAME_INFO_ICON_PROGRESS, 110.0f}}) {
        // A missing texture costs only its icon; the label beside it is still shown.
        if (auto picture = Assets::getTexture(texture)) {
            auto icon = std::make_shared<platform::display::Image>(picture);
            icon->setY(y);
            _gameInfo->addChild(icon);
        }
    }
    const PuzzleStateVO* state = _selectedPuzzleVO->stateVO.get();
    _piecesLabel = infoLabel(std::to_string(state ? state->pieces.size() : 0), 0);
    _timeLabel = infoLabel(timeText(state), 53);
    _progressLabel = infoLabel(progressText(state), 105);
    for (const auto& label : {_piecesLabel, _timeLabel, _progressLabel}) _gameInfo->addChild(label);
}

void SavedPuzzlePopup::buildButtons() {
    auto makeButton = [this](const char* texture, const char* name, const std::string& text) {
        auto button = std::make_shared<LabelButton>(Assets::getTexture(texture));
        button->setName(name);
        button->setScale(kButtonScale);
        button->setLabel(text, 18, 16, true, 20, 240);
        addChild(button);
        return button;
    };
    _continueButton = makeButton(AssetNameConstants::ATLAS_BUTTON_BUY, CONTINUE_BUTTON, continueText);
    // The button is already scaled, so its right edge ends 95 from the popup's right side. The
    // delete button gets only a y here, as its x depends on whether continue is visible.
    _continueButton->setPosition(float(POPUP_WIDTH) - _continueButton->width() - 95,
                                 float(POPUP_HEIGHT) - _continueButton->height() - 54);
    _deleteButton = makeButton(AssetNameConstants::ATLAS_BUTTON_DELETE, DELETE_BUTTON, deleteText);
    _deleteButton->setY(_continueButton->y());
    // Sets the starting names, places and visibility, which also hides continue for a finished
    // game.
    showQuestion(false);
}

// The names, labels and places of the info state or of the question.
void SavedPuzzlePopup::showQuestion(bool confirming) {
    // Does not touch alpha, so it can run in the middle of a fade. In a popup 800 wide with
    // buttons 200 wide, continue stands at 505 and delete at 505 - 10 - 200 = 295; without
    // continue, delete moves to 505.
    _confirming = confirming;
    _continueButton->setName(confirming ? YES_BUTTON : CONTINUE_BUTTON);
    _continueButton->setLabelText(confirming ? yesText : continueText);
    // Yes has to appear even for a finished game, whose continue button is hidden.
    _continueButton->setVisible(confirming || !_finished);
    _deleteButton->setName(confirming ? NO_BUTTON : DELETE_BUTTON);
    _deleteButton->setLabelText(confirming ? noText : deleteText);
    // A finished game cannot be continued: delete stands in continue's place.
    if (_continueButton->visible())
        _deleteButton->setX(_continueButton->x() - 10 - _deleteButton->width());
    else
        _deleteButton->setX(float(POPUP_WIDTH) - _deleteButton->width() - 95);
    // The part taken off is still held by its member, so it can come back with the next change.
    _infoBlock->removeChildren();
    _infoBlock->addChild(confirming ? std::static_pointer_cast<DisplayObject>(_confirmText)
                                    : std::static_pointer_cast<DisplayObject>(_gameInfo));
}

void SavedPuzzlePopup::onPreviewLoaded() {
    const auto& image = _preview->image();
    if (!image) return;
    // The whole picture of a finished game is taller than the preview: it is fitted into
    // the preview's area, so the tagline keeps its place above the game info.
    if (image->height() > float(PREVIEW_HEIGHT)) {
        // The width is set first because it needs the old height for the ratio: an image twice as
        // tall as the preview gets half its width. With the height set first the factor would be 1
        // and the picture would be distorted.
        image->setWidth(std::round(image->width() * float(PREVIEW_HEIGHT) / image->height()));
        image->setHeight(float(PREVIEW_HEIGHT));
    }
    // Centred after the fitting, so that the final width counts. The tagline follows 20 below the
    // image: one 300 high puts it at 70 + 300 + 20 = 390.
    _preview->setX(std::round(float(POPUP_WIDTH) / 2 - _preview->getImageWidth() / 2));
    _preview->setFilter(std::make_shared<platform::display::DropShadowFilter>());
    auto* preview = _preview.get();
    Juggler::main()
        .tween(_preview, kFadeIn)
        .from([preview] { return preview->alpha(); }, [preview](double v) { preview->setAlpha(float(v)); }, 0);
    _tagline->setPosition(std::round(float(POPUP_WIDTH) / 2 - _tagline->width() / 2),
                          _preview->y() + image->height() + 20);
    addChild(_tagline);
}

void SavedPuzzlePopup::onTriggered(Event& event) {
    auto* target = dynamic_cast<DisplayObject*>(event.target());
    // Events of other buttons bubble through here too and are left to the owner.
    if (!target || (target != _continueButton.get() && target != _deleteButton.get())) return;
    // The owner may close and drop the popup while it hears a signal.
    auto alive = weak_from_this().lock();
    // By the name the button has now, also in the middle of a fade.
    const std::string name = target->name();
    // Continue and yes only report to the owner; delete and no stay inside the popup and start a
    // fade.
    if (name == CONTINUE_BUTTON)
        playButtonClicked.dispatch(_selectedPuzzleVO);
    else if (name == YES_BUTTON)
        deletePuzzle.dispatch(_selectedPuzzleVO);
    else if (name == DELETE_BUTTON)
        fadeTo(true);
    else if (name == NO_BUTTON)
        fadeTo(false);
}

void SavedPuzzlePopup::fadeTo(bool confirming) {
    // A tap in the middle of a fade starts over from where the fade stands; only the
    // last one changes the state.
    auto fade = [](const std::shared_ptr<DisplayObject>& target, float alpha) -> platform::motion::Tween& {
        // Each fade replaces the one running on the same object and takes the full FADE_SECONDS
        // from the current alpha, even if that is already halfway.
        auto* object = target.get();
        Juggler::main().killTweensOf(object);
        return Juggler::main()
            .tween(target, FADE_SECONDS)
            .to([object] { return object->alpha(); }, [object](double v) { object->setAlpha(float(v)); }, alpha);
    };
    std::weak_ptr<DisplayObject> self = weak_from_this();
    fade(_infoBlock, 0);
    fade(_continueButton, 0);
    // The three fades start together and last equally long, so one callback is enough. It changes
    // the content at alpha 0, where the player cannot see it, and then starts the fade back in. It
    // runs later than this call, hence the copied helper and the test that the popup still exists.
    fade(_deleteButton, 0).onComplete([this, self, confirming, fade] {
        if (self.expired() || isDisposed()) return;
        showQuestion(confirming);
        fade(_infoBlock, 1);
        fade(_continueButton, 1);
        fade(_deleteButton, 1);
    });
}

void SavedPuzzlePopup::dispose() {
    if (isDisposed()) return;
    // Keeps the popup alive to the end of this method, even if dropping the listeners releases its
    // last other owner.
    auto alive = weak_from_this().lock();
    _connections.disconnectAll();
    playButtonClicked.removeAll();
    deletePuzzle.removeAll();
    // The tween callbacks use bare pointers to these objects, so they are stopped before anything
    // is disposed. The pointers are null when the popup was never built.
    for (const DisplayObject* target : {static_cast<DisplayObject*>(_preview.get()),
                                        static_cast<DisplayObject*>(_infoBlock.get()),
                                        static_cast<DisplayObject*>(_continueButton.get()),
                                        static_cast<DisplayObject*>(_deleteButton.get())})
        if (target) Juggler::main().killTweensOf(target);
    // The question and the info are not both on the popup: neither is left undisposed.
    if (_confirmText) _confirmText->dispose();
    if (_gameInfo) _gameInfo->dispose();
    if (_tagline) _tagline->dispose();
    PopupBase::dispose();
}

}  // namespace tarvo::puzzle
