#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Json.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/ScopedConnection.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/LocalesDocument.h"
#include "tarvo/puzzle/model/services/SavedGamesFolder.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/model/vo/SettingsVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

namespace tarvo::puzzle {

class ConfigChangedSignal;
class ConfigLoadSignal;
class PuzzlePackService;

// The central model: the locale texts, the settings values, the catalogue and the saved
// games, and the start-up load chain that fills them (locale texts, settings file,
// catalogue, saved games), whose stages are reported on ConfigLoadSignal.
class Config {
public:
    // The saved games: the same instances the library hands to the game screen.
    using SaveFileList = std::vector<std::shared_ptr<SelectedPuzzleVO>>;
    // nullopt: there is no (readable) settings file.
    using SettingsReader = std::function<std::optional<SettingsVO>()>;

    Config();
    ~Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // ConfigLoadSignal and ConfigChangedSignal, and the catalogue client's HttpTransport
    // and NativeAlert when they are mapped.
    void inject(platform::wiring::Injector& injector);

    // The first call removes the temporary files that writes cut off in an earlier run
    // left in the folders the app writes into, then runs the load chain; every later one
    // reports "savedFilesLoaded", and so "configLoadComplete", before it returns.
    void init();
    // Parses the locales document once; later calls keep the first document.
    void buildLocales(std::string_view document = LocalesDocument::text());
    void buildAppSettings();
    // (Re)loads the catalogue; each delivery reports "puzzleSettingsBuilt".
    void buildPuzzleSettings();
    // Scans the saved games against the current catalogue and reports "savedFilesLoaded".
    void buildGetSavedFiles();
    // The same scan without a report: after a delete. Files that did not change keep their
    // entries unread.
    void rescanSavedGames();
    // After SavePuzzleService wrote `game` to its sourceFile, replacing `replaced` (empty,
    // or the file it was read from): that one entry is updated, and it is the game itself.
    void savedGameWritten(const std::shared_ptr<SelectedPuzzleVO>& game, const std::filesystem::path& replaced);

    // The text of that id in the current locale (the last entry of the id wins), or a
    // text that names the missing id.
    std::string getTextById(std::string_view id) const;
    // The current locale's block of the locales document; null before init() or for a
    // locale the document lacks.
    const platform::runtime::Json::Value* language() const;

    // Setting a new locale or difficulty dispatches ConfigChangedSignal; the same value does nothing.
    const std::string& locale() const { return _locale; }
    void setLocale(const std::string& value);
    const std::string& difficulty() const { return _difficulty; }
    void setDifficulty(const std::string& value);
    // No signal.
    const std::string& background() const { return _background; }
    void setBackground(const std::string& value) { _background = value; }

    // Null until the first catalogue arrives.
    const std::shared_ptr<PuzzleConfigVO>& puzzleConfigVO() const { return _puzzleConfigVO; }
    // For a screen's change (the bonus unlock): always dispatches ConfigChangedSignal and
    // rewrites the cache, also for the record already held.
    void setPuzzleConfigVO(std::shared_ptr<PuzzleConfigVO> value);

    // nullopt until a scan found a save folder.
    const std::optional<SaveFileList>& saveFileArray() const { return _saveFileArray; }
    void setSaveFileArray(std::optional<SaveFileList> value) { _saveFileArray = std::move(value); }

    // Starts the client's version test and returns false at once; the answer comes on
    // versionCheckedSignal (true: the server has a newer catalogue), or never.
    bool checkIfNewVersionAvailable();
    platform::wiring::Signal<bool> versionCheckedSignal;

    // The step that reads the settings file.
    SettingsReader settingsReader = readSettingsFile;
    // storage/config/config.json, read by SettingsVO::parseJSON: an empty text stands for
    // a value the file does not set, which takes its default. A file that is not a JSON
    // object counts as missing.
    static std::optional<SettingsVO> readSettingsFile();
    // A scan of storage/save that knows no earlier one (see SavedGamesFolder::scan).
    static std::optional<SaveFileList> scanSaveFolder(const PuzzleConfigVO* catalogue);

private:
    void onPuzzleConfigLoaded(std::shared_ptr<PuzzleConfigVO> record);
    void dispatchStage(const char* stage);
    void dispatchChanged();

    std::optional<platform::runtime::Json::Value> _locales;
    std::string _locale;
    std::string _difficulty;
    std::string _background;
    std::shared_ptr<PuzzleConfigVO> _puzzleConfigVO;
    std::optional<SaveFileList> _saveFileArray;
    SavedGamesFolder _savedGames;
    bool _inited = false;
    // When this run's Config was made: temporary files older than that are left-overs.
    std::filesystem::file_time_type _runStart = std::filesystem::file_time_type::clock::now();

    std::unique_ptr<PuzzlePackService> _puzzlePackService;
    platform::wiring::ScopedConnection _catalogueConnection;
    platform::wiring::ScopedConnection _versionConnection;
    std::shared_ptr<ConfigLoadSignal> _configLoadSignal;
    std::shared_ptr<ConfigChangedSignal> _configChangedSignal;
};

}  // namespace tarvo::puzzle
