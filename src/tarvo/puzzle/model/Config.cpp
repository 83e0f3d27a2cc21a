/*
 * Fills the app's start-up state in a chain: init parses the locale texts and reads the settings
 * at once, then asks the pack service for the catalogue. The chain goes on when the service
 * delivers, which stores the record and reports a stage. The saved games are scanned by a separate
 * call, buildGetSavedFiles, because the scan works against the catalogue held at that moment.
 * inject has to run before init, or the stages are reported to nobody.
 */
#include "tarvo/puzzle/model/Config.h"

#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "tarvo/puzzle/enum/BackgroundConstants.h"
#include "tarvo/puzzle/enum/FileConstants.h"
#include "tarvo/puzzle/enum/LevelConstants.h"
#include "tarvo/puzzle/enum/LocalesConstants.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Files;
using platform::runtime::Json;

namespace {
// Returns a reference to one of its arguments, so a result that may come from a temporary has to
// be copied within the same statement, as the assignments in buildAppSettings do.
const std::string& orDefault(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}
}  // namespace

Config::Config()
    : _locale(LocalesConstants::EN),
      _difficulty(LevelConstants::LEVEL_054),
      _background(BackgroundConstants::WOOD),
      _puzzlePackService(std::make_unique<PuzzlePackService>()) {}

// Defined here and not in the header, because unique_ptr needs the complete PuzzlePackService to
// delete it.
Config::~Config() = default;

void Config::inject(platform::wiring::Injector& injector) {
    _configLoadSignal = injector.getInstance<ConfigLoadSignal>();
    _configChangedSignal = injector.getInstance<ConfigChangedSignal>();
    _puzzlePackService->inject(injector);
}

void Config::init() {
    if (_inited) {
        dispatchStage(ConfigLoadSignal::SAVED_FILES_LOADED);
        return;
    }
    // Set before the work starts, so that an init called by a listener during the chain takes the
    // short way above instead of starting the chain again.
    _inited = true;
    // Every folder the app writes into: the save and picture folders, and those of the
    // catalogue cache and the settings file.
    const auto storage = platform::runtime::Directories::storageDirectory();
    for (const auto& folder :
         {storage / FileConstants::SAVE_DIRECTORY, storage / FileConstants::CACHE_DIRECTORY,
          (storage / FileConstants::CONFIG_SAVED_PUZZLE).parent_path(), (storage / FileConstants::APP_SETTINGS).parent_path()})
        if (const int removed = Files::removeTemporaryFiles(folder, _runStart))
            trace("Config :: init :: removed " + std::to_string(removed) + " files of unfinished writes from " +
                  folder.string());
    buildLocales();
    buildAppSettings();
    // Last, because its delivery reports a stage: by then the locale texts and the settings are in
    // place for the listeners.
    buildPuzzleSettings();
}

void Config::buildLocales(std::string_view document) {
    // Only a document that parsed blocks later calls; after a failure _locales is still empty and
    // the next call tries again. Keeping the first document also keeps valid the pointers that
    // language() has handed out.
    if (_locales) return;
    _locales = Json::parse(document);
    if (!_locales) trace("Config :: buildLocales :: the locales document is not JSON");
}

void Config::buildAppSettings() {
    // An unset settingsReader counts as no settings file. With a file, each empty value takes its
    // default by itself and the device language is not asked: a file that sets just the difficulty
    // gives EN, also on an NL device.
    if (auto settings = settingsReader ? settingsReader() : std::nullopt) {
        _locale = orDefault(settings->language, LocalesConstants::EN);
        _difficulty = orDefault(settings->difficulty, LevelConstants::LEVEL_054);
        _background = orDefault(settings->background, BackgroundConstants::WOOD);
        return;
    }
    const std::string device = platform::runtime::DeviceInfo::languageCode();
    // A device language outside these three, or an empty one, ends at EN.
    const bool known = device == LocalesConstants::NL || device == LocalesConstants::DE || device == LocalesConstants::FR;
    _locale = known ? device : LocalesConstants::EN;
    _difficulty = LevelConstants::LEVEL_054;
    _background = BackgroundConstants::WOOD;
}

void Config::buildPuzzleSettings() {
    // Connected before the request, so a delivery made inside loadAndParse is not missed, and kept
    // for reloads: a second connection would handle each delivery twice.
    if (!_catalogueConnection.connected())
        _catalogueConnection = _puzzlePackService->signalComplete.add(
            [this](const std::shared_ptr<PuzzleConfigVO>& record) { onPuzzleConfigLoaded(record); });
    _puzzlePackService->loadAndParse();
}

void Config::onPuzzleConfigLoaded(std::shared_ptr<PuzzleConfigVO> record) {
    // A delivered catalogue is no change a screen made: no ConfigChangedSignal, and the
    // client has written the cache itself when the catalogue is new.
    _puzzleConfigVO = std::move(record);
    // Comes after the record is stored, so a listener that answers with buildGetSavedFiles scans
    // against the new catalogue.
    dispatchStage(ConfigLoadSignal::PUZZLE_SETTINGS_BUILT);
}

void Config::buildGetSavedFiles() {
    rescanSavedGames();
    dispatchStage(ConfigLoadSignal::SAVED_FILES_LOADED);
}

void Config::rescanSavedGames() {
    // A scan without a result leaves the former list in place. The catalogue pointer is null until
    // the first delivery.
    if (auto list = _savedGames.scan(_puzzleConfigVO.get())) _saveFileArray = std::move(list);
}

void Config::savedGameWritten(const std::shared_ptr<SelectedPuzzleVO>& game, const std::filesystem::path& replaced) {
    // Goes through the same _savedGames as the scan, so that its knowledge of the folder stays in
    // step with the list held here.
    _saveFileArray = _savedGames.written(game, replaced, _puzzleConfigVO.get());
}

std::string Config::getTextById(std::string_view id) const {
    // Prepared first, as it is the answer in three cases: no block for the locale, no "text"
    // array, or no entry with the id. The loop does not stop at a match, which is what lets the
    // last entry win.
    std::string result = "? are you sure that the 'id': (" + std::string(id) + ") is the same used in the locales.json ?";
    const Json::Value* block = language();
    const Json::Value* entries = block ? Json::array(*block, "text") : nullptr;
    if (!entries) return result;
    for (const auto& entry : *entries)
        if (Json::text(entry, "id") == id) result = JsonFieldUtil::text(entry, "content");
    return result;
}

const Json::Value* Config::language() const {
    if (!_locales) return nullptr;
    const Json::Value* blocks = Json::object(*_locales, "language");
    // The pointer leads into _locales and fits the locale at the time of the call; after setLocale
    // it has to be asked for again.
    return blocks ? Json::object(*blocks, _locale) : nullptr;
}

void Config::setLocale(const std::string& value) {
    if (value == _locale) return;
    _locale = value;
    dispatchChanged();
}

void Config::setDifficulty(const std::string& value) {
    if (value == _difficulty) return;
    _difficulty = value;
    dispatchChanged();
}

void Config::setPuzzleConfigVO(std::shared_ptr<PuzzleConfigVO> value) {
    _puzzleConfigVO = std::move(value);
    // Listeners run before the cache is written, and the cache takes the record held after they
    // ran. A null record is announced but leaves the cache as it is.
    dispatchChanged();
    if (_puzzleConfigVO) _puzzlePackService->savePuzzleConfig(*_puzzleConfigVO);
}

// addOnce ends the relay with its first answer, so a connection that still stands belongs to an
// unanswered test, and its relay serves the new test too.
bool Config::checkIfNewVersionAvailable() {
    // One relay at a time: a test that got no answer must not make the next answer arrive twice.
    if (!_versionConnection.connected())
        _versionConnection = _puzzlePackService->signalIsNewVersion.addOnce(
            [this](bool newer) { versionCheckedSignal.dispatch(newer); });
    _puzzlePackService->checkNewVersion();
    return false;
}

void Config::dispatchStage(const char* stage) {
    if (_configLoadSignal) _configLoadSignal->dispatch(stage);
}

void Config::dispatchChanged() {
    if (_configChangedSignal) _configChangedSignal->dispatch();
}

std::optional<SettingsVO> Config::readSettingsFile() {
    const auto path = platform::runtime::Directories::storageDirectory() / FileConstants::APP_SETTINGS;
    std::string error;
    auto text = Files::readText(path, &error);
    if (!text) {
        // An empty error means that there is no such file, as on a first run; just a refused read
        // is worth a trace.
        if (!error.empty()) trace("Config :: readSettingsFile :: refused, taken as no settings: " + error);
        return std::nullopt;
    }
    auto o = Json::parse(*text);
    if (!o || !o->is_object()) {
        trace("Config :: readSettingsFile :: not a JSON object, taken as no settings: " + path.string());
        return std::nullopt;
    }
    SettingsVO settings;
    settings.parseJSON(*o);
    return settings;
}

std::optional<Config::SaveFileList> Config::scanSaveFolder(const PuzzleConfigVO* catalogue) {
    return SavedGamesFolder().scan(catalogue);
}

}  // namespace tarvo::puzzle
