// copy_resource SRC DST
// Copies a hand-written resource after checking that it reads (JSON, plist).
#include "assets/tools/TextResource.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: copy_resource SRC DST\n";
        return 2;
    }
    // The check comes before anything is written, so a source that does not parse leaves an
    // existing DST untouched.
    std::string problem = assets::textResourceProblem(argv[1]);
    if (!problem.empty()) {
        std::cerr << "copy_resource: " << problem << "\n";
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), error);
    // The copy sets error afresh, so a folder that could not be made shows up only through the
    // copy failing after it.
    std::filesystem::copy_file(argv[1], argv[2], std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        std::cerr << "copy_resource: " << argv[2] << ": " << error.message() << "\n";
        return 1;
    }
    return 0;
}
