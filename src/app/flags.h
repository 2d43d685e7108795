#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace app {

// What the command line asks for, with the XDG folders where it is silent.
struct Flags {
    // The flags, or the code to exit with once the help or a complaint has been printed.
    static std::variant<Flags, int> Parse(int argc, char** argv);

    std::filesystem::path dataFolder;
    std::filesystem::path cloudFolder;
    std::string cloudServer; // given as --cloud http://...
    std::filesystem::path logFile;
    std::string size = "1280x720";
    bool fullScreen = false;
    bool check = false;
};

} // namespace app
