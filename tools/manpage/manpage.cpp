// zuvo_manpage TEMPLATE OUT: the hand-written page with the command line's synopsis and
// options filled in from the definition that zuvo itself parses.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/ManPage.h"
#include "shell/Version.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zuvo_manpage TEMPLATE OUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "zuvo_manpage: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream page;
    page << in.rdbuf();
    zuvo::CommandLine line;
    std::ofstream out(argv[2]);
    out << zuvo::fillManPage(page.str(), line.cli, zuvo::kVersion);
    if (!out.flush()) {
        std::cerr << "zuvo_manpage: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
