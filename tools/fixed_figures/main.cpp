// make_fixed_figures FOLDER: writes the report's fixed explanatory figures (NAME.PZK) into
// the program folder.
#include <iostream>
#include <string>

#include "tools/fixed_figures/fixed_figures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_fixed_figures FOLDER\n";
        return 2;
    }
    std::string error;
    if (!tools::writeFixedFigures(argv[1], error)) {
        std::cerr << "make_fixed_figures: " << error << "\n";
        return 1;
    }
    return 0;
}
