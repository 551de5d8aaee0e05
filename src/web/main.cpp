// zuvo in a browser: the app's window on the page's canvas, driven by the browser's frames,
// with its data folder in the page's storage (IndexedDB). `script FILE` as the arguments runs a
// scenario headless instead, as `zuvo script FILE` does.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/App.h"
#include "desktop/sound/Audio.h"
#include "desktop/window/Desktop.h"
#include "desktop/window/Window.h"
#include "desktop/world/World3D.h"
#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/scene/ScreenFiles.h"
#include "platform/scene/ScreenList.h"
#include "script/Harness.h"
#include "script/ScriptRunner.h"
#include "web/WebClipboard.h"
#include "web/WebDrawingSize.h"
#include "web/WebGallery.h"
#include "web/WebKeyboard.h"
#include "web/WebNotifier.h"
#include "web/PageProbe.h"
#include "web/WebReachability.h"
#include "web/WebShareSheet.h"
#include "web/WebUrlOpener.h"

using namespace zuvo;

namespace {

// Where the page mounts its storage before main() runs (page.js).
constexpr const char* kDataFolder = "/data";

const auto kStarted = std::chrono::steady_clock::now();

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStarted).count();
}

// The file system's writes reach IndexedDB (page.js: one sync at a time).
void persist() { EM_ASM(Module.zuvoPersist()); }

// Why the page's storage is refused (page.js), or empty.
EM_JS(char*, pageStorageProblem, (), {
    const why = Module.zuvoStorageProblem || "";
    const size = lengthBytesUTF8(why) + 1;
    const p = _malloc(size);
    stringToUTF8(why, p, size);
    return p;
});

std::string storageProblem() {
    char* text = pageStorageProblem();
    std::string why = text;
    std::free(text);
    return why;
}

std::string tableText(const std::string& key) {
    auto it = GameMultiLang::Fields.find(key);
    return it != GameMultiLang::Fields.end() ? it->second : std::string{};
}

struct WebRun {
    explicit WebRun(const AppOptions& options) : app(options) {}
    // Hands a function to the frame loop, once there is one.
    void post(std::function<void()> f) {
        if (loop) loop->post(std::move(f));
    }
    App app;
    // What the browser does for the app (the window's run only).
    WebUrlOpener urls;
    WebClipboard clipboard;
    WebNotifier notifier;
    WebKeyboard keyboard;
    WebDrawingSize drawing;
    std::unique_ptr<WebReachability> reachability;
    std::unique_ptr<WebGallery> gallery;
    std::unique_ptr<WebShareSheet> shareSheet;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<ScreenFiles> screens;
    std::unique_ptr<Engine> engine;
    Engine* loop = nullptr;  // the engine of the run: the window's, or a scenario's
    std::unique_ptr<Desktop> desktop;
    std::string storageProblem;
    double lastFrame = 0;
    bool first = true;
    bool told = false;
};

WebRun* run = nullptr;

// Said once the first screen has loaded the user's language.
void tellSaveProblem(WebRun& r) {
    std::string why = r.storageProblem.empty() ? r.app.saveProblem() : r.storageProblem;
    if (r.told || why.empty() || GameMultiLang::Fields.empty()) return;
    r.told = true;
    std::string lead = tableText("save_failed");
    if (lead.empty()) lead = "Your progress cannot be saved:";
    r.desktop->showNotice(lead + " " + why);
}

void frame() {
    WebRun& r = *run;
    const double now = wallSeconds();
    const double most = r.app.settings().number("frame.maxSeconds", 0.1);
    const float dt = static_cast<float>(std::clamp(now - r.lastFrame, 0.0, most));
    r.lastFrame = now;
    r.drawing.follow(World3D::hasWorld(*r.loop));
    r.desktop->frame(dt);
    r.keyboard.follow(r.desktop->typingField());
    if (r.first) {
        r.first = false;
        log().line("first frame shown " + std::to_string(static_cast<int>(now * 1000)) +
                   " ms after start");
        r.audio->start();
        EM_ASM(if (Module.zuvoFirstFrame) Module.zuvoFirstFrame());
    }
    if (r.app.tickStore(now)) persist();
    r.app.tickAnalytics(now);
    tellSaveProblem(r);
}

// The browser's integrations in the app's services, before the engine is made from them.
void useTheBrowser(WebRun& r, bool scripted) {
    Services& services = r.app.services();
    auto post = [&r](std::function<void()> f) { r.post(std::move(f)); };
    r.reachability = std::make_unique<WebReachability>();
    r.gallery = std::make_unique<WebGallery>(r.app.paths().data + "/pictures", post);
    LocalShareSheet& sheet = r.app.local().shareSheet;
    r.shareSheet = std::make_unique<WebShareSheet>(sheet, post);
    services.urls = &r.urls;
    // A scenario keeps what its `network` and `pick-image` set.
    if (!scripted) {
        services.reachability = r.reachability.get();
        services.gallery = r.gallery.get();
    }
    services.shareSheet = r.shareSheet.get();
    // The app's own sheet copies to the browser's clipboard, opens links in a new tab and hands
    // a saved picture to the user as a download.
    sheet.useClipboard(r.clipboard);
    sheet.useUrls(r.urls);
    sheet.picturesFolder = "/tmp/pictures";
    sheet.onPictureSaved = [&r](const std::string& saved) {
        if (std::string why = r.urls.openFile(saved); !why.empty())
            log().error("share sheet: the picture cannot be downloaded: " + why);
    };
    r.app.local().push.setNotifier(&r.notifier);
}

// The window on the page's canvas, its sound in the app's services. False when it cannot open
// (said on stderr).
bool openWindow(WebRun& r, bool scripted) {
    std::string error;
    r.window = Window::open(WindowOptions{}, error);
    if (!r.window) {
        std::cerr << "zuvo: " << error << "\n";
        return false;
    }
    r.audio = std::make_unique<SdlAudio>(*r.app.services().resources);
    r.app.services().audio = r.audio.get();
    useTheBrowser(r, scripted);
    return true;
}

// The window drawing `engine`: its overlays, and sharing saves the screen or a result card
// into the data folder, drawn by the window.
void drawInWindow(WebRun& r, Engine& engine) {
    r.loop = &engine;
    r.desktop = std::make_unique<Desktop>(*r.window, engine, *r.app.services().resources);
    r.desktop->showAdverts(r.app.local().adverts, tableText);
    r.desktop->showShareSheet(r.app.local().shareSheet, tableText);
    const std::string folder = r.app.paths().data + "/";
    engine.saveScreen = [&r, folder](const std::string& name, std::string& why) {
        why = r.desktop->saveDrawnFrame(folder + name);
        return why.empty() ? folder + name : std::string{};
    };
    engine.saveCard = [&r, folder](const ResultCard& card, const std::string& name,
                                   std::string& why) {
        why = r.desktop->saveCard(card, folder + name);
        return why.empty() ? folder + name : std::string{};
    };
    letThePageLook(engine, *r.desktop);
}

int startWindow(WebRun& r) {
    if (!openWindow(r, false)) return 1;
    const Resources& resources = *r.app.services().resources;
    r.screens = std::make_unique<ScreenFiles>(resources, r.app.registry());
    r.engine = std::make_unique<Engine>(r.app.registry(), r.app.services(), *r.screens);
    r.engine->setScreenList(readScreenList(resources));
    drawInWindow(r, *r.engine);
    r.desktop->onFocusLost = [&r] {
        r.app.flushStore();
        persist();
    };
    if (!r.engine->loadStartScreen()) {
        std::cerr << "zuvo: the start screen cannot be loaded (see the log)\n";
        return 1;
    }
    r.lastFrame = wallSeconds();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}

// A scenario, headless or (`window`) drawn on the page's canvas with the browser's services,
// where `screenshot` saves what the canvas shows into the page's file system.
int runScenario(WebRun& r, const std::string& file, bool window) {
    if (window && !openWindow(r, true)) return 1;
    // Its saved pictures stay with its data (the browser's sheet downloads them besides).
    r.app.local().shareSheet.picturesFolder = r.app.paths().data + "/Pictures";
    Harness harness(r.app.registry(), r.app.local(), r.app.services());
    ScriptHooks hooks;
    hooks.onQuit = [&] { r.app.closeStore(); };
    if (window) {
        drawInWindow(r, harness.engine());
        hooks.screenshot = [&](const std::string& path) {
            std::error_code error;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
            return r.desktop->screenshot(path, harness.dt);
        };
        hooks.scrollList = [&](GameObject& dropdown, int rows) {
            return r.desktop->scrollList(dropdown, rows);
        };
    }
    harness.runFrame = [&r, frame = harness.runFrame](float dt) {
        if (r.desktop) {
            r.drawing.follow(World3D::hasWorld(*r.loop));
            r.desktop->frame(dt);
            r.audio->start();
        } else {
            frame(dt);
        }
        r.app.tickStore(wallSeconds());
        r.app.tickAnalytics(wallSeconds());
    };
    const int code = ScriptRunner(harness, hooks, std::cout, std::cerr).runFile(file);
    r.app.closeStore();
    return code;
}

}  // namespace

extern "C" {
// The browser's back gesture or button (page.js) is the back key, in the window's own order:
// an advert, the share sheet, a field with the keyboard, an open list, then the screen.
EMSCRIPTEN_KEEPALIVE void zuvo_back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

// A push message for a page that is open (page.js, from the service worker): shown as a
// notification and handed to the app on the frame loop.
EMSCRIPTEN_KEEPALIVE void zuvo_push(const char* sender, const char* text) {
    if (!run || !run->loop) return;
    PushMessage message{sender ? sender : "", text ? text : ""};
    run->post([message] { run->app.local().push.deliver(message); });
}

// The page is hidden or left (page.js): what changed is written and synced now.
EMSCRIPTEN_KEEPALIVE void zuvo_page_hidden() {
    if (!run) return;
    run->app.flushStore();
    persist();
}
}

// The page's arguments (page.js): [--settings FILE] [--data-dir DIR] [--window] [script FILE].
int start(int argc, char** argv) {
    AppOptions options;
    std::string scenario;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--window") window = true;
        if (option == "--settings" && i + 1 < argc) options.settingsFile = argv[++i];
        if (option == "--data-dir" && i + 1 < argc) options.dataDir = argv[++i];
        if (option == "script" && i + 1 < argc) scenario = argv[++i];
    }
    const bool script = !scenario.empty();
    // A scenario plays in a folder of its own in memory (one its driver fills and keeps, or a
    // new one), never in the page's save.
    if (!script)
        options.dataDir = kDataFolder;
    else if (options.dataDir.empty())
        options.dataDir = "/tmp/zuvo-script";
    run = new WebRun(options);
    run->storageProblem = script ? "" : storageProblem();
    if (script) {
        const int code = runScenario(*run, scenario, window);
        std::cout.flush();
        EM_ASM({ Module.zuvoFinished($0); }, code);
        return code;
    }
    return startWindow(*run);
}

int main(int argc, char** argv) {
    try {
        return start(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zuvo: " << e.what() << "\n";
        return 1;
    }
}
