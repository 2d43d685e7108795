/*
 * Turns the command line into a filled Flags, or into an exit code when parsing ends early. CLI11
 * writes most options straight into the fields; the cloud target and the folders are settled only
 * after parsing succeeds, since they depend on what was given.
 */
#include "app/flags.h"

#include "engine/system/application.h"

#include <CLI/CLI.hpp>

namespace fs = std::filesystem;

namespace app {
namespace {

// The game's folder under an XDG base folder. The standard has a relative path ignored.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* base = std::getenv(variable); base && fs::path(base).is_absolute())
        return fs::path(base) / "fernhollow";
    // With HOME=/home/ada and no usable base, ".local/state" gives
    // /home/ada/.local/state/fernhollow; without HOME the path is relative to the working
    // directory.
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "fernhollow";
}

} // namespace

std::variant<Flags, int> Flags::Parse(int argc, char** argv) {
    Flags flags;
    CLI::App parser("Fernhollow: merge, heal and grow a storybook garden.", "fernhollow");
    parser.set_version_flag("--version", engine::Application::Version());
    parser.add_option("--data", flags.dataFolder, "Keep saves and the log here instead of in the XDG folders")
        ->option_text("DIR");
    std::string cloud;
    parser
        .add_option("--cloud", cloud,
                    "Keep the cloud here, where several data folders can share it; or play on a cloud server's URL")
        ->option_text("DIR|URL");
    parser.add_option("--size", flags.size, "Size of the window (1280x720)")->option_text("WxH");
    parser.add_flag("--fullscreen", flags.fullScreen, "Fill the screen; F11 switches while playing");
    parser.add_flag("--check", flags.check, "Start, draw the first scene and quit; fails if an error was logged");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive here as exceptions; exit prints their text and
        // returns 0, and a non-zero code for real errors.
        return parser.exit(error);
    }

    if (cloud.starts_with("http://") || cloud.starts_with("https://"))
        flags.cloudServer = cloud;
    else
        flags.cloudFolder = cloud;

    // Must be read before dataFolder gets its default below, or the log would land in the data
    // folder instead of the state folder.
    const bool usesXdg = flags.dataFolder.empty();
    flags.logFile = (usesXdg ? XdgFolder("XDG_STATE_HOME", ".local/state") : flags.dataFolder) / "fernhollow.log";
    if (usesXdg)
        flags.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share");
    return flags;
}

} // namespace app
