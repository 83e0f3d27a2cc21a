// Runs on an X screen of its own (on_virtual_screen.sh): a real game window, real pages
// from a loopback server, and the screen's pixels read back.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>
// After gtest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

extern char** environ;

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <dlfcn.h>

#include "platform/sdl/WebViewModuleLoader.h"
#include "platform/services/RecordingWebView.h"
#include "platform/webkit/EmbeddedWebView.h"
#include "platform/webkit/EmbeddedWebViewFactory.h"

namespace platform::webkit {
namespace {

constexpr unsigned kGame = 0xCC2222, kPage = 0x22AA66;
constexpr services::IWebView::ViewPort kViewPort{100, 50, 300, 200};
const char* const kLink = "http://example.test/app";

// The page fills its view with one colour; all of it is a link.
const char* const kPageHtml =
    "<html><body style='margin:0;background:#22aa66'>"
    "<a href='http://example.test/app' style='display:block;height:100vh'></a></body></html>";
// A page that tries to go elsewhere by itself, then tells the server it is still there.
const char* const kScriptHtml =
    "<html><body style='margin:0;background:#22aa66'><script>"
    "location.href = '/elsewhere'; setTimeout(() => fetch('/stayed'), 300);"
    "</script></body></html>";

class EmbeddedWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("game", 60, 40, 640, 480, SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        // Its first surface makes the window anew, on top: before the page opens, as the
        // game's renderer does.
        frameOfTheGame();
        std::string error;
        _factory = EmbeddedWebViewFactory::create(_window, error);
        ASSERT_NE(_factory, nullptr) << error;
        _x = XOpenDisplay(nullptr);
        ASSERT_NE(_x, nullptr);

        _server.Get("/page", [this](const httplib::Request& req, httplib::Response& res) {
            heard(req.path);
            res.set_content(kPageHtml, "text/html");
        });
        _server.Get("/moved", [this](const httplib::Request& req, httplib::Response& res) {
            heard(req.path);
            res.set_redirect("/page");
        });
        _server.Get("/script", [this](const httplib::Request& req, httplib::Response& res) {
            heard(req.path);
            res.set_content(kScriptHtml, "text/html");
        });
        _server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            heard(req.path);
            res.set_content("", "text/plain");
        });
        // One request a connection: stopping the server then waits for no idle one.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }

    void TearDown() override {
        _view.reset();
        _factory.reset();
        if (_thread.joinable()) {
            _server.stop();
            _thread.join();
        }
        if (_x) XCloseDisplay(_x);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    EmbeddedWebView& open(const std::string& path) {
        _view = std::make_unique<EmbeddedWebView>(_factory);
        _view->onPageNavigation = [this](const std::string& to) { _reported.push_back(to); };
        _view->setViewPort(kViewPort);
        _view->loadURL(url(path));
        return *_view;
    }

    void frameOfTheGame() {
        SDL_PumpEvents();
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kGame >> 16, (kGame >> 8) & 0xFF, kGame & 0xFF));
        SDL_UpdateWindowSurface(_window);
    }
    // One frame: the game's events and picture, then GTK's turn.
    void frame() {
        frameOfTheGame();
        _factory->pump();
    }

    bool waitUntil(const std::function<bool()>& done, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            frame();
            if (done()) return true;
            SDL_Delay(10);
        }
        return false;
    }

    // The colour shown at (x, y) of the game window.
    unsigned colourAt(int x, int y) {
        int gx = 0, gy = 0;
        SDL_GetWindowPosition(_window, &gx, &gy);
        XImage* image = XGetImage(_x, DefaultRootWindow(_x), gx + x, gy + y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0;
        const unsigned pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return pixel;
    }
    bool shows(unsigned colour, int x, int y) { return colourAt(x, y) == colour; }
    // A real click at (x, y) of the game window.
    void click(int x, int y) {
        int gx = 0, gy = 0;
        SDL_GetWindowPosition(_window, &gx, &gy);
        XTestFakeMotionEvent(_x, -1, gx + x, gy + y, 0);
        XTestFakeButtonEvent(_x, 1, True, 0);
        XTestFakeButtonEvent(_x, 1, False, 0);
        XFlush(_x);
    }
    // The middle of the page's rectangle.
    static constexpr int kMidX = kViewPort.x + kViewPort.width / 2, kMidY = kViewPort.y + kViewPort.height / 2;

    void heard(const std::string& path) {
        std::lock_guard lock(_mutex);
        _paths.push_back(path);
    }
    std::vector<std::string> paths() {
        std::lock_guard lock(_mutex);
        return _paths;
    }
    bool requested(const std::string& path) {
        const auto all = paths();
        return std::find(all.begin(), all.end(), path) != all.end();
    }

    SDL_Window* _window = nullptr;
    std::shared_ptr<EmbeddedWebViewFactory> _factory;
    std::unique_ptr<EmbeddedWebView> _view;
    Display* _x = nullptr;
    std::vector<std::string> _reported;

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<std::string> _paths;
};

TEST_F(EmbeddedWebViewTest, ShowsThePageOverItsRectangleOfTheGameWindowUntilDisposed) {
    // Its own load follows the server's redirect.
    open("/moved");
    ASSERT_TRUE(waitUntil([&] { return shows(kPage, kMidX, kMidY); })) << std::hex << colourAt(kMidX, kMidY);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/moved", "/page"}));
    // Corners inside, and the game just outside.
    EXPECT_TRUE(shows(kPage, kViewPort.x + 1, kViewPort.y + 1));
    EXPECT_TRUE(shows(kPage, kViewPort.x + kViewPort.width - 2, kViewPort.y + kViewPort.height - 2));
    EXPECT_TRUE(shows(kGame, kViewPort.x - 2, kMidY));
    EXPECT_TRUE(shows(kGame, kMidX, kViewPort.y + kViewPort.height + 2));

    _view->dispose();
    EXPECT_EQ(_view->nativeWindow(), 0u);
    EXPECT_TRUE(waitUntil([&] { return shows(kGame, kMidX, kMidY); })) << std::hex << colourAt(kMidX, kMidY);
    EXPECT_TRUE(_reported.empty());
}

TEST_F(EmbeddedWebViewTest, ATappedLinkIsRefusedThereAndReported) {
    open("/page");
    ASSERT_TRUE(waitUntil([&] { return shows(kPage, kMidX, kMidY); }));
    click(kMidX, kMidY);
    ASSERT_TRUE(waitUntil([&] { return !_reported.empty(); }));
    EXPECT_EQ(_reported, (std::vector<std::string>{kLink}));
    // The page stays as it was.
    waitUntil([] { return false; }, 0.5);
    EXPECT_TRUE(shows(kPage, kMidX, kMidY));
    EXPECT_EQ(paths(), (std::vector<std::string>{"/page"}));
}

TEST_F(EmbeddedWebViewTest, ANavigationThePageStartsByItselfIsRefusedAndNotReported) {
    open("/script");
    ASSERT_TRUE(waitUntil([&] { return requested("/stayed"); }));
    EXPECT_FALSE(requested("/elsewhere"));
    EXPECT_TRUE(_reported.empty());
    EXPECT_TRUE(shows(kPage, kMidX, kMidY));
}

TEST_F(EmbeddedWebViewTest, KeepsOverTheGameWindowWhenItMovesAndHidesWithIt) {
    auto& view = open("/page");
    ASSERT_TRUE(waitUntil([&] { return shows(kPage, kMidX, kMidY); }));

    SDL_SetWindowPosition(_window, 300, 200);
    auto placed = [&] {
        int gx = 0, gy = 0, px = 0, py = 0;
        Window child;
        SDL_GetWindowPosition(_window, &gx, &gy);
        XTranslateCoordinates(_x, view.nativeWindow(), DefaultRootWindow(_x), 0, 0, &px, &py, &child);
        return gx == 300 && px == gx + kViewPort.x && py == gy + kViewPort.y;
    };
    ASSERT_TRUE(waitUntil(placed));
    EXPECT_TRUE(waitUntil([&] { return shows(kPage, kMidX, kMidY); }));

    SDL_HideWindow(_window);
    auto unmapped = [&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(_x, view.nativeWindow(), &attributes) && attributes.map_state == IsUnmapped;
    };
    EXPECT_TRUE(waitUntil(unmapped));
    SDL_ShowWindow(_window);
    EXPECT_TRUE(waitUntil([&] { return !unmapped() && shows(kPage, kMidX, kMidY); }));
}

// A window manager decorates the game window, raises it when clicked and hands the focus to
// what is clicked.
class EmbeddedWebViewUnderAWindowManagerTest : public EmbeddedWebViewTest {
protected:
    void SetUp() override {
        // Openbox runs its start-up command once it manages the screen; a window mapped
        // before that may never be mapped at all.
        char folder[] = "/tmp/pelmor-wm-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        _folder = folder;
        const std::string ready = _folder + "/ready";
        std::string startup = "touch " + ready;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>("openbox"), const_cast<char*>("--sm-disable"),
                        const_cast<char*>("--startup"), startup.data(), nullptr};
        const int spawned = posix_spawnp(&_manager, "openbox", &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        ASSERT_EQ(spawned, 0) << "no openbox";
        bool up = false;
        for (int i = 0; i < 1000 && !up; ++i) {
            up = std::filesystem::exists(ready);
            if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(up) << "openbox did not start";
        EmbeddedWebViewTest::SetUp();
    }
    void TearDown() override {
        EmbeddedWebViewTest::TearDown();
        if (_manager > 0) {
            kill(_manager, SIGTERM);
            waitpid(_manager, nullptr, 0);
        }
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }
    bool gameHasFocus() const { return SDL_GetWindowFlags(_window) & SDL_WINDOW_INPUT_FOCUS; }

    pid_t _manager = 0;
    std::string _folder;
};

TEST_F(EmbeddedWebViewUnderAWindowManagerTest, ClicksLeaveTheFocusWithTheGameAndThePageAboveIt) {
    open("/page");
    ASSERT_TRUE(waitUntil([&] { return gameHasFocus() && shows(kPage, kMidX, kMidY); }));

    // A page with the focus would deactivate the game.
    click(kMidX, kMidY);
    ASSERT_TRUE(waitUntil([&] { return !_reported.empty(); }));
    waitUntil([] { return false; }, 0.5);
    EXPECT_TRUE(gameHasFocus());

    // The game window comes to the front, the page stays in front of it.
    click(20, 20);
    waitUntil([] { return false; }, 0.5);
    EXPECT_TRUE(shows(kPage, kMidX, kMidY));
    EXPECT_TRUE(gameHasFocus());
}

// The game's way to its web views: the module is loaded by the first view made, and its
// views are embedded ones.
TEST_F(EmbeddedWebViewTest, TheModuleLoadsWithTheFirstViewAndItsViewsShowPages) {
    std::vector<std::string> why;
    sdl::LazyWebViewFactory lazy(PELMOR_WEB_VIEW_MODULE, _window, nullptr,
                                 std::make_shared<services::RecordingWebViewFactory>(),
                                 [&](const std::string& reason) { why.push_back(reason); });
    lazy.pump();
    EXPECT_FALSE(lazy.loaded());
    EXPECT_EQ(dlopen(PELMOR_WEB_VIEW_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);

    auto view = lazy.create();
    ASSERT_TRUE(lazy.loaded()) << (why.empty() ? "" : why.front());
    void* module = dlopen(PELMOR_WEB_VIEW_MODULE, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(module, nullptr);
    if (module) dlclose(module);  // only the reference just taken
    EXPECT_EQ(dynamic_cast<services::RecordingWebView*>(view.get()), nullptr);
    view->setViewPort(kViewPort);
    view->loadURL(url("/page"));
    auto until = [&](unsigned colour) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!shows(colour, kMidX, kMidY) && std::chrono::steady_clock::now() < end) {
            frameOfTheGame();
            lazy.pump();
            SDL_Delay(10);
        }
        return shows(colour, kMidX, kMidY);
    };
    EXPECT_TRUE(until(kPage)) << std::hex << colourAt(kMidX, kMidY);
    // GTK takes the page down in the frames after.
    view->dispose();
    EXPECT_TRUE(until(kGame)) << std::hex << colourAt(kMidX, kMidY);
    EXPECT_TRUE(why.empty());
}

TEST(WebViewModuleTest, AModuleThatCannotLoadLeavesTheFallbackViewsAndSaysWhyOnce) {
    std::vector<std::string> why;
    sdl::LazyWebViewFactory lazy("/nonexistent/pelmor-webkit.so", nullptr, nullptr,
                                 std::make_shared<services::RecordingWebViewFactory>(),
                                 [&](const std::string& reason) { why.push_back(reason); });
    for (int i = 0; i < 2; ++i) {
        const auto view = lazy.create();
        EXPECT_NE(dynamic_cast<services::RecordingWebView*>(view.get()), nullptr);
    }
    lazy.pump();
    EXPECT_FALSE(lazy.loaded());
    ASSERT_EQ(why.size(), 1u);
    EXPECT_NE(why.front().find("cannot load /nonexistent/pelmor-webkit.so"), std::string::npos) << why.front();
}

// The game then opens its pages in the system browser, and says why.
TEST(EmbeddedWebViewFactoryTest, AWindowThatIsNoX11WindowGetsNoEmbeddedViews) {
    ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("game", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::string error;
    EXPECT_EQ(EmbeddedWebViewFactory::create(window, error), nullptr);
    EXPECT_FALSE(error.empty());
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

}  // namespace
}  // namespace platform::webkit
