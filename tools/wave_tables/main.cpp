// make_wave_tables FOLDER: writes the design-wave diagram tables into the program folder.
#include <iostream>
#include <string>

#include "tools/wave_tables/wave_table_generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_wave_tables FOLDER\n";
        return 2;
    }
    std::string error;
    if (!tools::writeWaveTables(argv[1], error)) {
        std::cerr << "make_wave_tables: " << error << "\n";
        return 1;
    }
    return 0;
}
