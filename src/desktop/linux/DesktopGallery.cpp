/*
 * Lets the user choose a picture, imports it through importPicture() and hands the result to a
 * callback, empty when nothing was chosen. pick() tries the desktop portal first, then a chooser
 * program, then a list painted on the canvas. The first two block, so they run on worker_ and send
 * their answers back through post_; the list is driven by press() and paint(). choosing_ and
 * browsing_ keep it to one picker at a time, and closing_ stops a worker from posting during
 * destruction.
 */
#include "desktop/linux/DesktopGallery.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "desktop/paint/Paint.h"
#include "desktop/linux/PortalChooser.h"
#include "desktop/linux/SessionBus.h"
#include "desktop/paint/Theme.h"
#include "platform/core/Log.h"
#include "platform/services/Platform.h"

extern char** environ;

namespace zuvo {

namespace {

constexpr int kRows = 10;
constexpr float kRowHeight = 72;
// Room for ten files and the Cancel row: 120 + 72 * 11 = 912 high. Rows start 100 below the top,
// which leaves 20 under the last.
const Rect kPanel{60, 200, 600, 120 + kRowHeight*(kRows + 1)};

// Gives the full path, because posix_spawn in runChooser() does not search PATH. Empty entries in
// PATH are skipped.
std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string all = path;
    for (std::size_t start = 0; start <= all.size();) {
        std::size_t end = all.find(':', start);
        std::string dir = all.substr(start, end == std::string::npos ? end : end - start);
        std::string file = dir + "/" + program;
        if (!dir.empty() && ::access(file.c_str(), X_OK) == 0) return file;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

}  // namespace

// Runs a chooser without a shell, in a process group of its own so that it can be ended with
// whatever it starts, and reads the path it prints; empty when cancelled or ended.
std::string DesktopGallery::runChooser(const std::string& title) {
    bool zenity = chooser_.ends_with("zenity");
    std::vector<std::string> args =
        zenity ? std::vector<std::string>{chooser_, "--file-selection", "--title=" + title,
                                          "--file-filter=*.png *.jpg *.jpeg *.bmp *.gif"}
               : std::vector<std::string>{chooser_, "--title",
                                          title,    "--getopenfilename",
                                          ".",      "*.png *.jpg *.jpeg *.bmp *.gif"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not change before the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    // Close-on-exec keeps the pipe's own descriptors out of the chooser; the copy made by dup2 on
    // its standard output stays open.
    if (::pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered after the child's pid, which is why the destructor can
    // signal -child_.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    int spawned = -1;
    {
        // Checking closing_, spawning and noting child_ happen under one lock: the destructor
        // either finds the child to end or prevents its start.
        std::lock_guard lock(childMutex_);
        if (!closing_) {
            spawned =
                posix_spawn(&pid, chooser_.c_str(), &actions, &attributes, argv.data(), environ);
            if (spawned == 0) child_ = pid;
        }
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string picked;
    if (spawned == 0) {
        char buf[4096];
        // The read ends when no write end is left open, so this process had to close its own
        // first. Reading before waitpid keeps a chooser from blocking on a full pipe.
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) picked.append(buf, n);
        int status = 0;
        ::waitpid(pid, &status, 0);
        {
            std::lock_guard lock(childMutex_);
            child_ = 0;
        }
        // A cancelled or killed chooser does not exit with 0, and whatever it printed is dropped.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) picked.clear();
    }
    ::close(out[0]);
    while (!picked.empty() && (picked.back() == '\n' || picked.back() == '\r')) picked.pop_back();
    return picked;
}

namespace {

// The folder the browser lists: the user's pictures folder, else the home folder.
std::string browsedFolder() {
    std::string pictures = picturesFolder();
    if (std::filesystem::is_directory(pictures)) return pictures;
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

// Letter case does not matter: "CAT.JPG" counts as ".jpg".
bool isPicture(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".gif";
}

}  // namespace

DesktopGallery::DesktopGallery(std::string folder, std::function<void(std::function<void()>)> post)
    : folder_(std::move(folder)), post_(std::move(post)) {
    chooser_ = onPath("zenity");
    if (chooser_.empty()) chooser_ = onPath("kdialog");
}

DesktopGallery::~DesktopGallery() {
    // A chooser still open is ended rather than waited for (the app is closing), and its
    // worker is joined without posting: no answer may reach a gone frame loop.
    bool chooserOpen = false;
    {
        std::lock_guard lock(childMutex_);
        closing_ = true;
        chooserOpen = child_ > 0;
        if (chooserOpen) {
            log().line("closing the picture chooser: the app is quitting");
            ::kill(-child_, SIGTERM);
        }
    }
    if (choosing_ && !chooserOpen)
        log().line("closing the portal's picture chooser: the app is quitting");
    // Must come before the join, which otherwise could wait for the user's answer.
    portalStop_.stop();
    if (worker_.joinable()) worker_.join();
}

void DesktopGallery::pick(const PictureRequest& request, std::function<void(std::string)> done) {
    if (choosing_ || browsing_) {
        done({});  // one picker at a time
        return;
    }
    if (noPortal_ || !sessionBusKnown()) {
        pickWithoutPortal(request, std::move(done));
        return;
    }
    // The earlier worker is done choosing, but a std::thread has to be joined before another is
    // assigned over it, or the program terminates.
    if (worker_.joinable()) worker_.join();
    choosing_ = true;
    worker_ = std::thread([this, request, done = std::move(done)] {
        PortalAnswer answer = choosePictureThroughPortal(request.title, portalStop_);
        if (closing_) return;
        if (answer.kind == PortalAnswer::NoPortal) {
            // The fallback is posted because it joins worker_, which the worker cannot do to
            // itself. choosing_ stays true until then, so no other pick slips in, and noPortal_
            // sends later picks straight to the fallback.
            post_([this, request, done, why = answer.why] {
                log().line("no desktop portal chooser: " + why);
                noPortal_ = true;
                choosing_ = false;
                pickWithoutPortal(request, done);
            });
            return;
        }
        std::string copy = answer.kind == PortalAnswer::Picked
                               ? importPicture(answer.path, request, folder_)
                               : std::string{};
        // Cleared before the answer is posted, so the callback may start another pick.
        choosing_ = false;
        post_([done, copy, why = answer.why] {
            if (!why.empty()) log().line(why);
            done(copy);
        });
    });
}

// A chooser program runs on the worker like the portal; without one, the list is filled here and
// the answer comes later from press().
void DesktopGallery::pickWithoutPortal(const PictureRequest& request,
                                       std::function<void(std::string)> done) {
    if (!chooser_.empty()) {
        if (worker_.joinable()) worker_.join();
        choosing_ = true;
        worker_ = std::thread([this, request, done = std::move(done)] {
            std::string picked = runChooser(request.title);
            if (closing_) return;
            std::string copy =
                picked.empty() ? std::string{} : importPicture(picked, request, folder_);
            choosing_ = false;
            post_([done, copy] { done(copy); });
        });
        return;
    }
    std::error_code ec;
    std::vector<std::string> files;
    std::string folder = browsedFolder();
    // A folder that cannot be opened gives no entries, and the list then shows the text for no
    // pictures.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && isPicture(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    // Cut after sorting, so these are the first ten by path.
    if (files.size() > kRows) files.resize(kRows);
    if (files.empty()) log().line("no pictures in " + folder);
    browsing_ = true;
    request_ = request;
    noneText_.clear();
    if (files.empty()) noneText_ = request.noneText + "\n" + folder;
    done_ = std::move(done);
    files_ = std::move(files);
}

// The state is cleared and done_ moved out before the callback is posted, so the callback may open
// a new picker.
void DesktopGallery::finish(std::string picked) {
    if (!browsing_) return;
    browsing_ = false;
    files_.clear();
    auto done = std::move(done_);
    std::string copy = picked.empty() ? std::string{} : importPicture(picked, request_, folder_);
    post_([done, copy] { done(copy); });
}

// Tells what the list shows, parted by "|": title, file paths, cancel text and, for an empty
// folder, its message. Empty while the list is closed.
std::string DesktopGallery::look() const {
    if (!browsing_) return {};
    std::string all = request_.title;
    for (auto& f : files_) all += "|" + f;
    all += "|" + request_.cancelText;
    if (!noneText_.empty()) all += "|" + noneText_;
    return all;
}

// Gives a file's index, -1 for the Cancel row and -2 for anywhere else. At y 380, (380 - 200 -
// 100) / 72 is 1.1, so row 1; with three files, row 3 is Cancel.
int DesktopGallery::rowAt(Vec2 p) const {
    if (!kPanel.contains(p)) return -2;
    int row = static_cast<int>((p.y - kPanel.y - 100) / kRowHeight);
    if (row >= 0 && row < static_cast<int>(files_.size())) return row;
    if (row == static_cast<int>(files_.size())) return -1;
    return -2;
}

// Every press is taken while the list is open, so none reaches what lies beneath. One outside the
// panel cancels; one on the panel but off the rows changes nothing.
bool DesktopGallery::press(Vec2 p) {
    if (!browsing_) return false;
    int row = rowAt(p);
    if (row >= 0)
        finish(files_[row]);
    else if (row == -1 || !kPanel.contains(p))
        finish({});
    return true;
}

void DesktopGallery::paint(const Canvas2D& c) const {
    if (!browsing_) return;
    c.fill({0, 0, kCanvasWidth, kCanvasHeight}, Color::rgb8(4, 3, 14, 200));
    c.image("panel", kPanel, Color{1, 1, 1, 1}, kPanel);
    RunStyle title{theme::kPaleGold, 36, true, false};
    c.textBlock({{request_.title, title}}, {kPanel.x, kPanel.y + 30, kPanel.w, 60},
                TextAlign::Center);
    RunStyle row{Color{1, 1, 1, 1}, 26, false, false};
    // An empty folder says how to add a picture, under the Cancel row.
    if (!noneText_.empty())
        c.textBlock({{noneText_, row}},
                    {kPanel.x + 40, kPanel.y + 100 + kRowHeight, kPanel.w - 80, kRowHeight * 4},
                    TextAlign::Center);
    // Runs one step past the files to draw Cancel. The offsets must agree with rowAt(); the 10
    // units left between the drawn rows still count as the row above.
    for (std::size_t i = 0; i <= files_.size(); ++i) {
        Rect r{kPanel.x + 40, kPanel.y + 100 + kRowHeight * i, kPanel.w - 80, kRowHeight - 10};
        bool cancel = i == files_.size();
        c.fill(r, cancel ? Color::rgb8(90, 40, 80) : theme::kListFace, 14);
        std::string name = cancel ? request_.cancelText : std::filesystem::path(files_[i]).filename().string();
        c.textBlock({{name, row}}, {r.x + 16, r.y, r.w - 32, r.h}, TextAlign::Left);
    }
}

}  // namespace zuvo
