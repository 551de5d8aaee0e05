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
    // Creates the folders; returns false (with an error log line) when one cannot be made.
    bool create() const;
};

}  // namespace zuvo
