// zuvo: the window (default), or a scripted run of the real screens.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/FolderLock.h"
#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/scene/ScreenFiles.h"
#include "platform/scene/ScreenList.h"
#include "script/ScriptRunner.h"
#include "timeserver/TimeServer.h"
#ifdef ZUVO_HAVE_WINDOW
#include "desktop/Audio.h"
#include "desktop/Desktop.h"
#include "desktop/DesktopGallery.h"
#include "desktop/FramePacer.h"
#include "desktop/UrlOpener.h"
#include "desktop/Window.h"
#endif

using namespace zuvo;

namespace {

const auto kStarted = std::chrono::steady_clock::now();

// The store's flush policy runs on real time: frame times are capped, so on slow frames the
// engine's clock falls behind and the promised couple of seconds of loss would stretch.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStarted).count();
}

#ifdef ZUVO_HAVE_WINDOW
WindowOptions windowOptions(const Settings& settings, bool vsync) {
    WindowOptions o;
    auto side = [&](const char* key, int fallback) {
        return std::clamp(static_cast<int>(settings.number(key, fallback)), 180, 8192);
    };
    o.width = side("window.width", o.width);
    o.height = side("window.height", o.height);
    o.vsync = vsync;
    return o;
}

// The house adverts speak the language of the table the screens loaded.
std::string advertText(const std::string& key) {
    auto it = GameMultiLang::Fields.find(key);
    return it != GameMultiLang::Fields.end() ? it->second : std::string{};
}

std::unique_ptr<Window> openWindow(const App& app, bool vsync) {
    std::string error;
    auto window = Window::open(windowOptions(app.settings(), vsync), error);
    if (!window) std::cerr << "zuvo: " << error << "\n";
    return window;
}

int runWindow(App& app) {
    auto window = openWindow(app, true);
    if (!window) return 1;
    const Resources& resources = *app.services().resources;
    SdlAudio audio(resources);
    app.services().audio = &audio;
    SdlUrlOpener urls;
    app.services().urls = &urls;
    // A chooser's answer comes from a thread of its own, and may come after the loop ended.
    std::atomic<Engine*> frameLoop = nullptr;
    DesktopGallery gallery(app.paths().data + "/pictures", [&frameLoop](std::function<void()> f) {
        if (Engine* loop = frameLoop) loop->post(std::move(f));
    });
    app.services().gallery = &gallery;
    // A user's frames never wait for the network; a script's do.
    app.local().web.holdFrames(false);
    ScreenFiles screens(resources, app.registry());
    Engine engine(app.registry(), app.services(), screens);
    frameLoop = &engine;
    struct Forget {
        std::atomic<Engine*>& loop;
        ~Forget() { loop = nullptr; }
    } forget{frameLoop};
    engine.setScreenList(readScreenList(resources));
    Desktop desktop(*window, engine, resources);
    desktop.showAdverts(app.local().adverts, advertText);
    desktop.useGallery(gallery);
    desktop.onFocusLost = [&] { app.flushStore(); };
    if (!engine.loadStartScreen()) {
        std::cerr << "zuvo: the start screen cannot be loaded (see the log)\n";
        return 1;
    }
    FramePacer pacer(static_cast<float>(app.settings().number("frame.maxSeconds", 0.1)),
                     window->vsync());
    bool first = true;
    while (!desktop.closeRequested() && !engine.quitRequested() && !stopRequested()) {
        desktop.frame(pacer.next());
        if (first) {
            first = false;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - kStarted);
            log().line("first frame shown " + std::to_string(ms.count()) + " ms after start");
            audio.start();
        }
        app.tickStore(wallSeconds());
        pacer.afterSwap(desktop.minimised() || !desktop.drewLastFrame());
    }
    app.closeStore();
    return 0;
}

#endif

// A scenario on a harness; the end of the run closes the store as a quit does. Between frames
// the store flushes as in the window, and a signal ends the run after the frame.
int runScenario(App& app, Harness& harness, ScriptHooks hooks, const std::string& file) {
    hooks.onQuit = [&] { app.closeStore(); };
    hooks.stopRequested = stopRequested;
    harness.runFrame = [&app, &harness, frame = harness.runFrame](float dt) {
        frame(dt);
        app.tickStore(wallSeconds());
        if (stopRequested()) harness.engine().quit();
    };
    return ScriptRunner(harness, hooks, std::cout, std::cerr).runFile(file);
}

#ifdef ZUVO_HAVE_WINDOW
int runScriptInWindow(App& app, const std::string& file) {
    // Scripted frames run as fast as they are drawn; their time is the script's fixed step.
    auto window = openWindow(app, false);
    if (!window) return 2;
    const Resources& resources = *app.services().resources;
    SdlAudio audio(resources);
    app.services().audio = &audio;
    // Links are recorded, not opened: a scripted run never starts a browser.
    Harness harness(app.registry(), app.local(), app.services());
    Desktop desktop(*window, harness.engine(), resources);
    desktop.showAdverts(app.local().adverts, advertText);
    desktop.onFocusLost = [&] { app.flushStore(); };
    harness.runFrame = [&](float dt) {
        desktop.frame(dt);
        audio.start();  // the first frame is shown
        if (desktop.closeRequested()) harness.engine().quit();
    };
    ScriptHooks hooks;
    hooks.screenshot = [&](const std::string& path) {
        return desktop.screenshot(path, harness.dt);
    };
    return runScenario(app, harness, hooks, file);
}
#endif

int runScript(App& app, const std::string& file, bool window) {
    if (window) {
#ifdef ZUVO_HAVE_WINDOW
        return runScriptInWindow(app, file);
#else
        std::cerr << "zuvo: --window is not available in this build\n";
        return 2;
#endif
    }
    Harness harness(app.registry(), app.local(), app.services());
    return runScenario(app, harness, {}, file);
}

// Serves until a signal; the first line of output names the address, for a caller that took
// a free port.
int runTimeServer(const CommandLine& line) {
    TimeServerOptions options;
    options.port = line.timePort;
    options.offsetSeconds = line.timeOffset;
    if (!line.timeFixed.empty()) {
        options.fixed = parseMoment(line.timeFixed);
        if (!options.fixed) {
            std::cerr << "zuvo timeserver: --fixed is not a time (YYYY-MM-DD HH:MM:SS): "
                      << line.timeFixed << "\n";
            return 2;
        }
    }
    std::string error;
    auto server = TimeServer::start(options, error);
    if (!server) {
        std::cerr << "zuvo timeserver: " << error << "\n";
        return 1;
    }
    std::cout << "listening on http://" << server->hostAndPort() << std::endl;
    while (!stopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    CLI11_PARSE(line.cli, argc, argv);

    installStopSignals();
    // The time service touches no data folder, so it runs beside a running app.
    if (*line.timeserver) return runTimeServer(line);
    // Before anything touches the folder: a second run must leave the first one's store, log
    // and analytics exactly as they are.
    Paths paths = Paths::resolve(line.options.dataDir);
    paths.create();
    FolderLock lock;
    std::string why;
    FolderLock::Result locked = lock.take(paths.data, why);
    if (locked == FolderLock::Result::HeldByAnother) {
        std::cerr << "zuvo: " << why << "\n";
        return 3;
    }
    App app(line.options);
    if (locked == FolderLock::Result::Unavailable) log().error(why);
    if (*line.script) return runScript(app, line.scriptFile, line.window);
#ifdef ZUVO_HAVE_WINDOW
    return runWindow(app);
#else
    std::cerr << "zuvo: this build has no window; use 'zuvo script FILE'\n";
    return 2;
#endif
}
