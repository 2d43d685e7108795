#pragma once

#include "engine/core/tracked.h"
#include "host/bridge.h"
#include "host/desktop.h"

#include <filesystem>

namespace host {

struct Options {
    std::filesystem::path dataFolder;
    // Games that are given the same folder share one cloud, as two devices would. Empty means the data folder.
    std::filesystem::path cloudFolder;
    // Who the player is to the sign-in providers. Empty means the login name.
    std::string playerName;
    std::shared_ptr<Desktop> desktop = std::make_shared<HeadlessDesktop>();
    // The address of a cloud server ("http://host:port") to use instead of the cloud folder.
    std::string cloudServer;
    // Whether each frame's end waits for the frames before it to be in the file (StorageService), as a test or a play
    // script may, so that it plays the same each time.
    bool framesWaitForTheDisk = false;
};

// The desktop's counterpart of the phone application around the game: storage, account, cloud and configuration,
// with no server and no network. While it lives, the game's bridge can bind to it. It delivers its messages at the
// start of each frame, and stores the frame's writes as one transaction at its end.
class Host : public engine::Tracked {
public:
    // Throws std::runtime_error, worded for the player, when the data folder is in use or cannot be read.
    explicit Host(Options options);
    // Ends the game's bridge and stores whatever is still unsaved.
    ~Host() override;

    // The running host, for tests and the play-test driver; null when there is none.
    static Host* Current();

    // Stores what was written outside a frame, such as the save that a pause makes.
    void Flush();
    // Waits until the cloud has done every call made so far, for a tool that writes to its store beside the game.
    void SettleCloud();
    // Waits until the frames that have ended are in the file.
    void FinishWriting();
    void SetFramesWaitForTheDisk(bool wait);

    // What a server could do: push a message, or change the remote configuration.
    void Push(const std::string& kind, const std::string& json);
    void SetRemoteConfig(const std::string& key, std::string value);

    // For sending any other message, watching calls and making them fail.
    Bridge& GetBridge();
    // The sandbox store, whose orders a test checks against what the game delivered.
    class StoreService& Store();

private:
    struct Services;
    std::unique_ptr<Services> m_services;
};

} // namespace host
