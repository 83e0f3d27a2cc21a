/*
 * Shows a title at once, then adds the help texts and fades in the picture when the loader signals
 * that it is in. The constructor starts the load, onPictureLoaded() completes the panel, and the
 * end of the fade flattens it. dispose() can come at any stage, so it cuts the signal and the
 * tween before freeing the picture.
 */
#include "tarvo/puzzle/view/puzzle/menu/PuzzleHelp.h"

#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/components/ImageLoader.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::motion::Juggler;

namespace {

// The texts are named by pointers to members, so the table can be constant and still be read
// against each panel's own SliderMenuText.
struct Pair {
    std::string SliderMenuText::*header;
    float headerX, headerY;
    std::string SliderMenuText::*body;
    float bodyWidth, bodyHeight;
};

// Scrolling the tray, taking a piece, saving; zooming, moving, rotating. Each body lies
// 20 below its header.
constexpr Pair kPairs[] = {
    {&SliderMenuText::helpHeaderScrollTray, 80, 340, &SliderMenuText::helpBodyScrollTray, 230, 290},
    {&SliderMenuText::helpHeaderTakePiece, 360, 340, &SliderMenuText::helpBodyTakePiece, 230, 290},
    {&SliderMenuText::helpHeaderSave, 640, 340, &SliderMenuText::helpBodySave, 160, 200},
    {&SliderMenuText::helpHeaderZoom, 80, 620, &SliderMenuText::helpBodyZoom, 230, 290},
    {&SliderMenuText::helpHeaderMove, 360, 620, &SliderMenuText::helpBodyMove, 230, 290},
    {&SliderMenuText::helpHeaderRotate, 640, 620, &SliderMenuText::helpBodyRotate, 180, 290},
};

}  // namespace

// The texts are kept as a copy because they are not used until the picture arrives, when the
// caller's object may be gone.
PuzzleHelp::PuzzleHelp(const SliderMenuText& texts) : _textObject(texts) {
    _title = TitleUtil::createTitleLabel("HELP", -20, 40);
    _title->setFontName(AssetNameConstants::FONT_UBUNTUBOLD);
    addChild(_title);

    _picture = std::make_shared<ImageLoader>();
    _picture->setPosition(PICTURE_X, PICTURE_Y);
    addChild(_picture);
    // Connected before the load starts, so the signal cannot be missed however soon it comes.
    _connections += _picture->imageLoadedSignal.add([this] { onPictureLoaded(); });
    _picture->loadExternalBitmap(pictureAddress(), PICTURE_WIDTH, PICTURE_HEIGHT);
}

std::string PuzzleHelp::pictureAddress() {
    const char* density = Assets::getInstance().contentScaleFactor() < 1.5 ? "1x/" : "2x/";
    return Assets::appPath(std::string("assets/help/") + density + "help_image.png").string();
}

void PuzzleHelp::onPictureLoaded() {
    if (isDisposed()) return;
    // Added after the picture, so the texts lie over it. They appear at full strength at once, as
    // the fade changes the picture's alpha alone.
    for (const Pair& pair : kPairs) {
        auto header = TitleUtil::createCustomFontLabel(_textObject.*pair.header, pair.headerX, pair.headerY, true, 14);
        auto body = TextUtil::createBodyText(_textObject.*pair.body, pair.headerX, pair.headerY + 20, pair.bodyWidth,
                                             pair.bodyHeight, AssetNameConstants::FONT_UBUNTUREGULAR, true, 12);
        addChild(header);
        addChild(body);
        _texts.push_back(header);
        _texts.push_back(body);
    }
    // The tween's target is the shared _picture, the same object by which dispose() finds the
    // tween. Flattening waits for the end of the fade, since a panel flattened earlier would be
    // drawn with the picture still partly transparent.
    auto* picture = _picture.get();
    picture->setAlpha(0);
    Juggler::main()
        .tween(_picture, FADE_SECONDS)
        .to([picture] { return picture->alpha(); }, [picture](double v) { picture->setAlpha(float(v)); }, 1)
        .onComplete([this] { flatten(); });
}

void PuzzleHelp::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    if (_picture) {
        // Killed first, because the tween's callbacks use plain pointers to the picture and to
        // this panel, and its completion would flatten a disposed panel.
        Juggler::main().killTweensOf(_picture.get());
        _picture->dispose();
    }
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
