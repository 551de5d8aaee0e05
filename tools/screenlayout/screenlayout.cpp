// zuvo_screenlayout [--check] FILE...: rewrites screen files and parts into their one layout
// (ScreenLayout.h), or with --check names each file that is not in it and the command that
// lays it out, and fails.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "ScreenLayout.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
    // Binary mode keeps carriage returns on Windows, so a file with CRLF line ends differs from
    // the laid-out text.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

// The exit status is 2 when no file is given, 1 if a file failed or, with --check, is out of
// layout, and 0 otherwise. A bad file is reported and the loop goes on, so one run covers the
// whole list.
int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--check")
            check = true;
        else
            files.emplace_back(argv[i]);
    }
    if (files.empty()) {
        std::cerr << "usage: zuvo_screenlayout [--check] FILE...\n";
        return 2;
    }
    int status = 0;
    for (const std::string& path : files) {
        std::string text;
        if (!readFile(path, text)) {
            std::cerr << "zuvo_screenlayout: cannot read " << path << "\n";
            status = 1;
            continue;
        }
        nlohmann::ordered_json document;
        try {
            document = nlohmann::ordered_json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            std::cerr << "zuvo_screenlayout: " << path << ": not JSON: " << e.what() << "\n";
            status = 1;
            continue;
        }
        const std::string laidOut = zuvo::layOutScreenFile(document);
        // A file already in the layout is not opened for writing, so its modification time stays.
        if (laidOut == text) continue;
        if (check) {
            std::cerr << path << " is not in the screen files' layout; lay it out with: " << argv[0]
                      << " " << path << "\n";
            status = 1;
            continue;
        }
        // Truncation comes only after the text has been read, parsed and laid out, so a file that
        // is not JSON keeps its contents.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << laidOut;
        // Flushing here brings out errors of buffered writes, which the stream's destructor would
        // drop; a failed open shows up here too.
        if (!out.flush()) {
            std::cerr << "zuvo_screenlayout: cannot write " << path << "\n";
            status = 1;
        }
    }
    return status;
}
