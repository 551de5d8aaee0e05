#pragma once
// Small services of the device that components reach through the engine: sound output and
// opening a page in the browser. The window build supplies real ones; headless runs record.
#include <string>
#include <vector>

namespace zuvo {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void play(const std::string& clip, float volume, bool loop, bool music) = 0;
    virtual void stopMusic() = 0;
    // A mixer parameter in decibels ("MusicVol").
    virtual void setMixerParameter(const std::string& name, float decibels) = 0;
    // What a mixer parameter was last set to; 0 dB until it is.
    [[nodiscard]] virtual float mixerParameter(const std::string& name) const = 0;
};

// Counts what would have sounded; used headless and when no sound device exists.
class SilentAudio : public AudioOutput {
  public:
    void play(const std::string& clip, float, bool, bool) override { played.push_back(clip); }
    void stopMusic() override {}
    void setMixerParameter(const std::string& name, float db) override {
        mixer.emplace_back(name, db);
    }
    [[nodiscard]] float mixerParameter(const std::string& name) const override {
        for (auto it = mixer.rbegin(); it != mixer.rend(); ++it)
            if (it->first == name) return it->second;
        return 0;
    }
    std::vector<std::string> played;
    std::vector<std::pair<std::string, float>> mixer;
};

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Opens an http or https address; other schemes are refused (returns false).
    virtual bool open(const std::string& url) = 0;
    // Hands a local file or folder to the system's viewer (or its chooser of apps). Empty, or
    // why it could not be started.
    virtual std::string openFile(const std::string& path) = 0;
};

// The folder XDG_PICTURES_DIR names in the text of a user-dirs.dirs file, as the shell that
// reads the file would see it: the last setting wins, "$HOME" at its start is `home`, quotes
// and backslashes are undone, comments are skipped. Empty when the text sets no absolute path.
std::string picturesDirIn(const std::string& userDirs, const std::string& home);

// The user's pictures folder: XDG_PICTURES_DIR of the user's folders
// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), else ~/Pictures.
std::string picturesFolder();

// Only http and https addresses may leave the app.
bool isWebAddress(const std::string& url);

// Headless: records the addresses it was asked to open.
class RecordingUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override;
    std::string openFile(const std::string& path) override;
    std::vector<std::string> opened;
    std::vector<std::string> openedFiles;
    std::string fileOpenerError;  // set: every openFile fails with it
};

}  // namespace zuvo
