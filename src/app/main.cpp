// zuvo: the window (default), or a scripted run of the real screens.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/FolderLock.h"
#include "app/PushSocket.h"
#include "app/ScratchFolder.h"
#include "app/Serve.h"
#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/scene/ScreenFiles.h"
#include "platform/scene/ScreenList.h"
#include "script/ScriptRunner.h"
#include "timeserver/TimeServer.h"
#ifdef ZUVO_HAVE_WINDOW
#include "desktop/sound/Audio.h"
#include "desktop/linux/Clipboard.h"
#include "desktop/linux/DesktopGallery.h"
#include "desktop/window/Desktop.h"
#include "desktop/window/FramePacer.h"
#include "desktop/linux/Notifications.h"
#include "desktop/linux/UrlOpener.h"
#include "desktop/window/Window.h"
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

// The window's own texts (the house adverts, the notice) speak the language of the table the
// screens loaded.
std::string tableText(const std::string& key) {
    auto it = GameMultiLang::Fields.find(key);
    return it != GameMultiLang::Fields.end() ? it->second : std::string{};
}

// Messages of `zuvo push` reach the push service on the frame loop and the desktop's
// notifications; the socket closes before the engine goes.
std::unique_ptr<PushSocket> listenForPush(App& app, Engine& engine) {
    LocalPush& push = app.local().push;
    return std::make_unique<PushSocket>(
        pushSocketPath(app.paths().data),
        [&engine](std::function<void()> task) { engine.post(std::move(task)); },
        [&push](const PushMessage& m) { push.deliver(m); });
}

// The first time in a run that the store stops reaching the disk, the user is told why.
void tellSaveProblem(const App& app, Desktop& desktop, bool& told) {
    const std::string& why = app.saveProblem();
    // Said in the user's language, so only once the first screen has loaded its table.
    if (told || why.empty() || GameMultiLang::Fields.empty()) return;
    told = true;
    std::string lead = tableText("save_failed");
    if (lead.empty()) lead = "Your progress cannot be saved:";
    const std::string text = lead + " " + why;
    desktop.showNotice(text);
}

// Sharing saves the screen, or a result card, into the data folder, drawn by the window.
void letSaveScreen(App& app, Engine& engine, Desktop& desktop) {
    engine.saveScreen = [&app, &desktop](const std::string& name, std::string& why) {
        std::string path = app.paths().data + "/" + name;
        why = desktop.saveDrawnFrame(path);
        return why.empty() ? path : std::string{};
    };
    engine.saveCard = [&app, &desktop](const ResultCard& card, const std::string& name,
                                       std::string& why) {
        std::string path = app.paths().data + "/" + name;
        why = desktop.saveCard(card, path);
        return why.empty() ? path : std::string{};
    };
}

std::unique_ptr<Window> openWindow(const App& app, bool vsync) {
    std::string error;
    auto window = Window::open(windowOptions(app.settings(), vsync), error);
    if (!window) std::cerr << "zuvo: " << error << "\n";
    return window;
}

Engine& engineOf(Engine& engine) { return engine; }
Engine& engineOf(Harness& harness) { return harness.engine(); }

// A run in the window, set up in one way for a user's run and a scripted one: the window, its
// sound in the app's services, the run's engine (`Run`: an Engine, or a Harness around one) made
// from those services, the desktop that draws it, and what the window adds to the app: the
// overlays, the notifications, the push socket and saving what is drawn. They go in the reverse
// order, so the push socket closes before the engine goes and the window goes last.
template <class Run>
class WindowRun {
  public:
    // `make(services)` makes the run's engine. Null when the window cannot open (said on
    // stderr).
    template <class Make>
    static std::unique_ptr<WindowRun> open(App& app, bool vsync, Make make) {
        auto window = openWindow(app, vsync);
        if (!window) return nullptr;
        return std::unique_ptr<WindowRun>(new WindowRun(app, std::move(window), make));
    }

    [[nodiscard]] Window& window() { return *window_; }
    [[nodiscard]] SdlAudio& audio() { return audio_; }
    [[nodiscard]] Run& run() { return run_; }
    [[nodiscard]] Engine& engine() { return engineOf(run_); }
    [[nodiscard]] Desktop& desktop() { return desktop_; }

  private:
    template <class Make>
    WindowRun(App& app, std::unique_ptr<Window> window, Make& make)
        : window_(std::move(window)),
          audio_(*app.services().resources),
          run_(make(withSound(app, audio_))),
          desktop_(*window_, engineOf(run_), *app.services().resources) {
        desktop_.showAdverts(app.local().adverts, tableText);
        desktop_.showShareSheet(app.local().shareSheet, tableText);
        desktop_.onFocusLost = [&app] { app.flushStore(); };
        app.local().push.setNotifier(&notifier_);
        pushSocket_ = listenForPush(app, engineOf(run_));
        letSaveScreen(app, engineOf(run_), desktop_);
    }

    static const Services& withSound(App& app, SdlAudio& audio) {
        app.services().audio = &audio;
        return app.services();
    }

    std::unique_ptr<Window> window_;
    SdlAudio audio_;
    Run run_;
    Desktop desktop_;
    DesktopNotifier notifier_;
    std::unique_ptr<PushSocket> pushSocket_;
};

int runWindow(App& app) {
    const Resources& resources = *app.services().resources;
    XdgUrlOpener urls;
    app.services().urls = &urls;
    // A user's frames never wait for the network; a script's do.
    app.local().web.holdFrames(false);
    // The battle's pictures come from the desktop's chooser. The engine's services hold it, so
    // it is made first; it goes before the engine (see `galleryFirst`), so that no picked copy
    // is handed to a frame loop that is gone.
    Engine* galleryLoop = nullptr;
    std::optional<DesktopGallery> gallery;
    gallery.emplace(app.paths().data + "/pictures", [&galleryLoop](std::function<void()> f) {
        if (galleryLoop) galleryLoop->post(std::move(f));
    });
    app.services().gallery = &*gallery;
    ScreenFiles screens(resources, app.registry());
    auto run = WindowRun<Engine>::open(app, true, [&](const Services& services) {
        return Engine(app.registry(), services, screens);
    });
    if (!run) return kExitCannotStart;
    Engine& engine = run->engine();
    Desktop& desktop = run->desktop();
    galleryLoop = &engine;
    desktop.useGallery(*gallery);
    struct GalleryFirst {
        std::optional<DesktopGallery>& gallery;
        ~GalleryFirst() { gallery.reset(); }
    } galleryFirst{gallery};
    engine.setScreenList(readScreenList(resources));
    // The share sheet copies to the desktop's clipboard and opens links in the browser.
    SdlClipboard clipboard;
    app.local().shareSheet.useClipboard(clipboard);
    app.local().shareSheet.useUrls(urls);
    app.local().shareSheet.picturesFolder = picturesFolder();
    if (!engine.loadStartScreen()) {
        std::cerr << "zuvo: the start screen cannot be loaded (see the log)\n";
        return kExitCannotStart;
    }
    FramePacer pacer(static_cast<float>(app.settings().number("frame.maxSeconds", 0.1)),
                     run->window().vsync());
    bool first = true, toldSaveProblem = false;
    while (!desktop.closeRequested() && !engine.quitRequested() && !stopRequested()) {
        desktop.frame(pacer.next());
        if (first) {
            first = false;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - kStarted);
            log().line("first frame shown " + std::to_string(ms.count()) + " ms after start");
            run->audio().start();
        }
        app.tickStore(wallSeconds());
        app.tickAnalytics(wallSeconds());
        tellSaveProblem(app, desktop, toldSaveProblem);
        urls.poll();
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
        app.tickAnalytics(wallSeconds());
        if (stopRequested()) harness.engine().quit();
    };
    return ScriptRunner(harness, hooks, std::cout, std::cerr).runFile(file);
}

#ifdef ZUVO_HAVE_WINDOW
int runScriptInWindow(App& app, const std::string& file) {
    // Scripted frames run as fast as they are drawn; their time is the script's fixed step.
    // Drawn and worked as in the app; links and the clipboard are recorded, not used: a
    // scripted run never starts a browser.
    auto run = WindowRun<Harness>::open(app, false, [&](const Services& services) {
        return Harness(app.registry(), app.local(), services);
    });
    if (!run) return kExitCannotStart;
    Harness& harness = run->run();
    Desktop& desktop = run->desktop();
    bool toldSaveProblem = false;
    harness.runFrame = [&](float dt) {
        tellSaveProblem(app, desktop, toldSaveProblem);
        desktop.frame(dt);
        run->audio().start();  // the first frame is shown
        if (desktop.closeRequested()) harness.engine().quit();
    };
    ScriptHooks hooks;
    hooks.screenshot = [&](const std::string& path) {
        return desktop.screenshot(path, harness.dt);
    };
    hooks.scrollList = [&](GameObject& dropdown, int rows) {
        return desktop.scrollList(dropdown, rows);
    };
    return runScenario(app, harness, hooks, file);
}
#endif

int runScript(App& app, const std::string& file, bool window) {
    // A scenario's saved pictures stay with its data, out of the user's pictures.
    app.local().shareSheet.picturesFolder = app.paths().data + "/Pictures";
    if (window) {
#ifdef ZUVO_HAVE_WINDOW
        return runScriptInWindow(app, file);
#else
        std::cerr << "zuvo: --window is not available in this build\n";
        return kExitUsage;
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
        if (!inFourDigitYears(shifted(*options.fixed, options.offsetSeconds))) {
            std::cerr << "zuvo timeserver: --fixed with --offset is past the years 0 to 9999\n";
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

// Everything of a run after its command line; the app is gone (its store closed) when this
// returns, before a scratch folder is removed.
// `zuvo push`: the running app holds the folder, so this touches nothing in it.
int sendPushMessage(const CommandLine& line) {
    Paths paths = Paths::resolve(line.options.dataDir);
    std::string why = sendPush(pushSocketPath(paths.data), {line.pushSender, line.pushText});
    if (why.empty()) return 0;
    std::cerr << "zuvo: " << why << "\n";
    return kExitCannotStart;
}

int run(CommandLine& line) {
    installStopSignals();
    if (*line.push) return sendPushMessage(line);
    // The time service touches no data folder, so it runs beside a running app.
    if (*line.timeserver) return runTimeServer(line);
    if (*line.serve) return runServe(line.site);
    // Before anything touches the folder: a second run must leave the first one's store, log
    // and analytics exactly as they are.
    Paths paths = Paths::resolve(line.options.dataDir);
    if (std::string why = paths.create(); !why.empty()) {
        std::cerr << "zuvo: " << why << "\n";
        return kExitCannotStart;
    }
    FolderLock lock;
    std::string why;
    FolderLock::Result locked = lock.take(paths.data, why);
    if (locked == FolderLock::Result::HeldByAnother) {
        std::cerr << "zuvo: " << why << "\n";
        return kExitFolderInUse;
    }
    App app(line.options);
    if (locked == FolderLock::Result::Unavailable) log().error(why);
    if (*line.script) return runScript(app, line.scriptFile, line.window);
#ifdef ZUVO_HAVE_WINDOW
    return runWindow(app);
#else
    std::cerr << "zuvo: this build has no window; use 'zuvo script FILE'\n";
    return kExitUsage;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    try {
        line.cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version print and succeed; every other refusal is a usage error.
        int printed = line.cli.exit(e);
        return printed == 0 ? 0 : kExitUsage;
    }
    // A scenario plays in a folder of its own unless it is given one: its `pref` lines and an
    // erase-all must never reach the user's saved state.
    ScratchFolder scratch;
    if (*line.script && line.options.dataDir.empty()) {
        std::string why;
        line.options.dataDir = scratch.make(why);
        if (line.options.dataDir.empty()) {
            std::cerr << "zuvo: " << why << "\n";
            return kExitCannotStart;
        }
    }
    return run(line);
}
