#include "engine/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using engine::Log;

// A game that ends without a chance to close its log, as one killed or crashed does, has told the file every line it
// wrote. A child process writes them, so that the file stays out of this process's log.
TEST(Log, AGameEndedAbruptlyHasToldTheFileEveryLine) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("log-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "game.log").string();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!Log::OpenFile(path))
            _exit(1);
        Log::Info("the garden is up");
        Log::Info("saved the garden");
        _exit(0); // what is buffered and not yet written is lost here, as at a kill
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::filesystem::remove_all(folder);
    EXPECT_NE(text.str().find("the garden is up"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("saved the garden"), std::string::npos) << text.str();
}
