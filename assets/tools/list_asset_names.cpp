// list_asset_names OUT
// Writes the names the code asks the assets for, one "kind name" a line.
#include "assets/tools/RequiredAssets.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: list_asset_names OUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# Names the code asks for; written by list_asset_names.\n";
    for (const assets::Requirement& r : assets::requiredByCode()) out << r.kind << " " << r.name << "\n";
    return out ? 0 : 1;
}
