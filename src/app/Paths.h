#pragma once
#include <string>

namespace zuvo {

// Where the app keeps its files: the store and private files (data), the settings override
// (config) and the log (state), after the XDG base directories; --data-dir puts all three in
// one folder.
struct Paths {
    std::string data;
    std::string config;
    std::string state;
    static Paths resolve(const std::string& dataDirOption);
    [[nodiscard]] std::string storeFile() const { return data + "/prefs.db"; }
    // Creates the folders; says why when one cannot be made or is not a folder, or the store
    // could not be opened in it (empty when all are there).
    [[nodiscard]] std::string create() const;
};

}  // namespace zuvo
