/*
 * Opens the desktop host on a temporary folder, binds the game's SDK to it, and drives the
 * engine's frames by hand. Work that the game awaits finishes only while frames run, so starting,
 * loading tables and waiting all go through RunUntil. The observer set on the bridge records each
 * host call for CallsOf.
 */
#include "support/test_host.h"

#include "economy/billing/billing.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/config/config_service.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "social/friends/friends_system.h"

#include <cstdlib>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "fernhollow-test-XXXXXX";
    // mkdtemp makes the folder and writes its real name over the X's, so the pattern is the path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    fs::remove_all(m_path, ignored);
}

// This runs while the host is still open. Of the members, the host then goes first, being declared
// last, and the folder after it.
TestHost::~TestHost() {
    SaveUtils::Forget();
    Billing::ForgetOrders();
    FirebaseSystem::Instance().Forget();
    FriendsSystem::Instance().Forget();
}

void TestHost::Start(const std::string& device) {
    Stop();
    // DataFolder() is built from this name, so it is set before the lines that use the folder.
    m_device = device;
    engine::Application::SetDataFolder(DataFolder());
    m_host.emplace(
        host::Options{DataFolder(), m_folder.Path() / "cloud", "Tester", desktop, cloudServer, framesWaitForTheDisk});
    // The recorded calls are not cleared here, so they add up over restarts.
    m_host->GetBridge().observer = [this](const std::string& method, const engine::HostArguments& arguments) {
        m_calls.push_back({method, arguments});
    };

    PlatformSdk::SetInstance(nullptr);
    const Task<> started = PlatformSdk::Instance().InitAsync(true);
    RunUntil([&] { return started.IsDone(); });
}

void TestHost::RunFrames(int count, double secondsEach) {
    for (int frame = 0; frame < count; ++frame)
        engine::World::Tick(secondsEach);
}

bool TestHost::RunUntil(const std::function<bool()>& condition, double secondsEach) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The condition is tested before the first frame, so one that already holds runs none. The
    // deadline is in real time, while the game moves on by `secondsEach` a frame: at the default,
    // 60 frames are one game second however fast they run.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        RunFrames(1, secondsEach);
        std::this_thread::sleep_for(100us);
    }
    return true;
}

void TestHost::LoadTables() {
    const Task<> loaded = ConfigService::InitializeWithLocal();
    RunUntil([&] { return loaded.IsDone(); });
    loaded.Result();
}

void TestHost::SignIn() {
    FirebaseSystem::Instance().InitSystem();
    for (int attempt = 0; attempt < 2; ++attempt) {
        FirebaseSystem::Instance().SignInAuto();
        RunFrames();
    }
}

// In the order the calls were made, and empty if there were none.
std::vector<engine::HostArguments> TestHost::CallsOf(std::string_view method) const {
    std::vector<engine::HostArguments> found;
    for (const Call& call : m_calls) {
        if (call.method == method)
            found.push_back(call.arguments);
    }
    return found;
}
