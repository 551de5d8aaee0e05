// zuvo in a browser: the app's window on the page's canvas, driven by the browser's frames,
// with its data folder in the page's storage (IndexedDB). `script FILE` as the arguments runs a
// scenario headless instead, as `zuvo script FILE` does.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/App.h"
#include "desktop/sound/Audio.h"
#include "desktop/window/Desktop.h"
#include "desktop/window/Window.h"
#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/scene/ScreenFiles.h"
#include "platform/scene/ScreenList.h"
#include "script/Harness.h"
#include "script/ScriptRunner.h"
#include "web/WebClipboard.h"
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
        if (engine) engine->post(std::move(f));
    }
    App app;
    // What the browser does for the app (the window's run only).
    WebUrlOpener urls;
    WebClipboard clipboard;
    WebNotifier notifier;
    WebKeyboard keyboard;
    std::unique_ptr<WebReachability> reachability;
    std::unique_ptr<WebGallery> gallery;
    std::unique_ptr<WebShareSheet> shareSheet;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<ScreenFiles> screens;
    std::unique_ptr<Engine> engine;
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
void useTheBrowser(WebRun& r) {
    Services& services = r.app.services();
    auto post = [&r](std::function<void()> f) { r.post(std::move(f)); };
    r.reachability = std::make_unique<WebReachability>();
    r.gallery = std::make_unique<WebGallery>(r.app.paths().data + "/pictures", post);
    LocalShareSheet& sheet = r.app.local().shareSheet;
    r.shareSheet = std::make_unique<WebShareSheet>(sheet, post);
    services.urls = &r.urls;
    services.reachability = r.reachability.get();
    services.gallery = r.gallery.get();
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

// Sharing saves the screen, or a result card, into the data folder, drawn by the window.
void letSaveScreen(WebRun& r) {
    const std::string folder = r.app.paths().data + "/";
    r.engine->saveScreen = [&r, folder](const std::string& name, std::string& why) {
        why = r.desktop->saveDrawnFrame(folder + name);
        return why.empty() ? folder + name : std::string{};
    };
    r.engine->saveCard = [&r, folder](const ResultCard& card, const std::string& name,
                                      std::string& why) {
        why = r.desktop->saveCard(card, folder + name);
        return why.empty() ? folder + name : std::string{};
    };
}

int startWindow(WebRun& r) {
    WindowOptions o;
    std::string error;
    r.window = Window::open(o, error);
    if (!r.window) {
        std::cerr << "zuvo: " << error << "\n";
        return 1;
    }
    const Resources& resources = *r.app.services().resources;
    r.audio = std::make_unique<SdlAudio>(resources);
    r.app.services().audio = r.audio.get();
    useTheBrowser(r);
    r.screens = std::make_unique<ScreenFiles>(resources, r.app.registry());
    r.engine = std::make_unique<Engine>(r.app.registry(), r.app.services(), *r.screens);
    r.engine->setScreenList(readScreenList(resources));
    r.desktop = std::make_unique<Desktop>(*r.window, *r.engine, resources);
    r.desktop->showAdverts(r.app.local().adverts, tableText);
    r.desktop->showShareSheet(r.app.local().shareSheet, tableText);
    letSaveScreen(r);
    letThePageLook(*r.engine, *r.desktop);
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

int runScenario(WebRun& r, const std::string& file) {
    r.app.local().shareSheet.picturesFolder = r.app.paths().data + "/Pictures";
    Harness harness(r.app.registry(), r.app.local(), r.app.services());
    ScriptHooks hooks;
    hooks.onQuit = [&] { r.app.closeStore(); };
    harness.runFrame = [&r, frame = harness.runFrame](float dt) {
        frame(dt);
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
    if (!run || !run->engine) return;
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

// The page's arguments (page.js): [--settings FILE] [--data-dir DIR] [script FILE].
int start(int argc, char** argv) {
    AppOptions options;
    std::string scenario;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--settings") options.settingsFile = argv[i + 1];
        if (option == "--data-dir") options.dataDir = argv[i + 1];
        if (option == "script") scenario = argv[i + 1];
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
        const int code = runScenario(*run, scenario);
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
