#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

class CacheableImageLoader;

// A puzzle tile of the library's grids: one puzzle, or one saved game with its pieces,
// time and progress. Until its preview has loaded it is only an invisible touch area;
// then its plate, title (and a saved game's info row) appear and the preview fades in.
// A preview that fails shows the plate, the title and the no-internet text instead.
class CategoryItemView : public platform::display::Sprite {
public:
    static constexpr float IMAGE_WIDTH = 227;
    static constexpr float FADE_SECONDS = 0.6f;

    CategoryItemView(std::shared_ptr<PuzzleItemVO> item, std::string locale,
                     std::shared_ptr<SelectedPuzzleVO> savedGame = nullptr, std::string noInternetText = "");

    std::shared_ptr<PuzzleItemVO> puzzleItemVO;
    std::string inLocales;
    // What a tap on the tile opens; the library sets it before the tile joins the stage.
    std::shared_ptr<SelectedPuzzleVO> selectPuzzleVO;

    // Once the preview shows, or failed to load; then it loses its listeners.
    platform::wiring::Signal<> imageLoadedSignal;

    void loadImage();
    void dispose() override;

    bool isSavedGame() const { return _savedGame != nullptr; }
    // The built parts (null before they are made).
    const std::shared_ptr<platform::display::DisplayObject>& touchArea() const { return _square; }
    const std::shared_ptr<CacheableImageLoader>& preview() const { return _preview; }
    const std::shared_ptr<platform::display::Image>& plate() const { return _plate; }
    const std::shared_ptr<platform::display::TextField>& titleLabel() const { return _title; }
    const std::shared_ptr<platform::display::Sprite>& infoRow() const { return _infoRow; }
    const std::shared_ptr<platform::display::TextField>& piecesLabel() const { return _pieces; }
    const std::shared_ptr<platform::display::TextField>& timeLabel() const { return _time; }
    const std::shared_ptr<platform::display::TextField>& progressLabel() const { return _progress; }
    const std::shared_ptr<platform::display::TextField>& noInternetLabel() const { return _noInternet; }

private:
    void build();
    void onPreviewLoaded();
    void onPreviewFailed();
    void showPlateAndTitle();
    void buildInfoRow();
    void reportLoaded();

    std::shared_ptr<SelectedPuzzleVO> _savedGame;
    std::string _noInternetText;
    bool _built = false, _shown = false, _reported = false;
    std::shared_ptr<platform::display::DisplayObject> _square;
    std::shared_ptr<CacheableImageLoader> _preview;
    std::shared_ptr<platform::display::Image> _plate;
    std::shared_ptr<platform::display::TextField> _title, _pieces, _time, _progress, _noInternet;
    std::shared_ptr<platform::display::Sprite> _infoRow;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
