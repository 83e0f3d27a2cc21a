#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

namespace tarvo::puzzle {

class CacheableImageLoader;

// A set tile of the library's overview: the stack of pictures with the preview of one
// item on top, the count of the set on a ribbon and the title on a plate. It builds when
// it first joins the stage; the preview loads when loadImage() is called.
class SetItemView : public platform::display::Sprite {
public:
    // The width of the preview and of the tile's picture area.
    static constexpr float IMAGE_WIDTH = 227;
    static constexpr float FADE_SECONDS = 1;

    SetItemView(std::shared_ptr<PuzzleItemVO> item, std::string title, unsigned count = 0);

    std::string titleTxt;
    std::shared_ptr<PuzzleItemVO> puzzleItemVO;
    // The library tile's puzzles; none for the other tiles.
    std::optional<PuzzleConfigVO::Items> puzzles;
    bool isSocial = false;
    std::string socialType;
    std::shared_ptr<SelectedPuzzleVO> selectPuzzleVO = std::make_shared<SelectedPuzzleVO>();

    // Once the preview shows, or failed to load; then it loses its listeners.
    platform::wiring::Signal<> imageLoadedSignal;

    // Without an item nothing happens and nothing is reported.
    virtual void loadImage();
    // Stored for a second title that the tile does not show.
    void setFontSize(unsigned size) { _fontSize = size; }
    unsigned count() const { return _count; }
    void dispose() override;

    // The built parts (null before they are made).
    const std::shared_ptr<platform::display::DisplayObject>& touchArea() const { return _square; }
    const std::shared_ptr<CacheableImageLoader>& preview() const { return _preview; }
    const std::shared_ptr<platform::display::Image>& ribbon() const { return _ribbon; }
    const std::shared_ptr<platform::display::TextField>& countLabel() const { return _countLabel; }
    const std::shared_ptr<platform::display::TextField>& titleLabel() const { return _title; }

protected:
    virtual void build();
    // Reports the tile done, once.
    void reportLoaded();

public:
    // The registry's picture of that name at (x, y), or null when it has none.
    static std::shared_ptr<platform::display::Image> picture(const char* name, float x = 0, float y = 0);
    // The invisible 227 x 227 square that takes touches until a preview shows.
    static std::shared_ptr<platform::display::DisplayObject> touchSquare();
    // Fades `picture` in from transparent; `tile` flattens itself when the fade ends.
    static void fadeIn(platform::display::Sprite& tile, platform::display::DisplayObject& picture, double seconds);
    // Raises `signal` once (`reported` remembers), then drops its listeners; `tile` may be
    // disposed by a listener.
    static void reportOnce(platform::display::Sprite& tile, platform::wiring::Signal<>& signal, bool& reported);
    // What a tile's dispose() does before its sprite's: stops its tweens and listeners and
    // releases its parts (any of them may be null).
    static void releaseParts(platform::display::Sprite& tile, platform::wiring::ConnectionSet& connections,
                             platform::wiring::Signal<>& loaded,
                             std::initializer_list<platform::display::DisplayObject*> parts);
    // The preview address for the current asset scale: the small one below 1.5.
    static const std::string& previewUrl(const PuzzleItemVO& item);

protected:

    std::shared_ptr<platform::display::TextField> _title;
    platform::wiring::ConnectionSet _connections;

private:
    void onPreviewLoaded();

    unsigned _count;
    unsigned _fontSize = 0;
    bool _built = false, _reported = false;
    std::shared_ptr<platform::display::DisplayObject> _square;
    std::shared_ptr<CacheableImageLoader> _preview;
    std::shared_ptr<platform::display::Image> _ribbon;
    std::shared_ptr<platform::display::TextField> _countLabel;
};

}  // namespace tarvo::puzzle
