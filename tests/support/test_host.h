#pragma once

#include "host/host.h"

#include <gtest/gtest.h>

// A folder that exists for as long as this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The real desktop host on a temporary folder with the game's bridge bound to it, so that SaveUtils, the remote
// configuration, the server's time and the cloud all work. Answers arrive as frames are run.
class TestHost {
public:
    struct Call {
        std::string method;
        engine::HostArguments arguments;
    };

    TestHost() { Start("device"); }
    // The game's cloud account, signed in through this host, goes with it, and so do the answers still awaited, whose
    // callbacks may hold the test, and what the friends read from its store and asked for, the match-3 energy among
    // it: the next test in this process starts, as in a process of its own, signed in by nothing and with the friends
    // unread. The writes that wait for the next save, which would reach the next test's device, are forgotten, and so
    // are the records of the orders that it handled.
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Closes the host and opens it on the named device's folder. All devices share one cloud and one player.
    void Start(const std::string& device);
    void Restart() { Start(m_device); }
    void Stop() { m_host.reset(); }

    static void RunFrames(int count = 1, double secondsEach = 1.0 / 60);
    // Runs frames, giving real input and output time to happen. False after ten seconds.
    static bool RunUntil(const std::function<bool()>& condition, double secondsEach = 1.0 / 60);
    // Loads the game's real tables into ConfigService.
    static void LoadTables();
    // Signs in twice, which is what it takes before uploads are allowed.
    static void SignIn();

    host::Host* operator->() { return &m_host.value(); }
    void SetFault(const std::string& method, host::Fault fault) { m_host->GetBridge().SetFault(method, fault); }
    std::filesystem::path DataFolder() const { return m_folder.Path() / m_device; }

    // The arguments of each call of a host method so far.
    std::vector<engine::HostArguments> CallsOf(std::string_view method) const;

    const std::shared_ptr<host::HeadlessDesktop> desktop = std::make_shared<host::HeadlessDesktop>();
    // The address of a cloud server for the devices started from now on; empty for the shared cloud folder.
    std::string cloudServer;
    // A test's frames wait for the disk, so that the file is a frame behind at most; the game's do not.
    bool framesWaitForTheDisk = true;

private:
    TemporaryFolder m_folder;
    std::string m_device;
    std::vector<Call> m_calls;
    std::optional<host::Host> m_host;
};

// For tests that need the bridge: `using WalletTest = HostedTest;`.
class HostedTest : public testing::Test {
protected:
    TestHost device;
};
