#pragma once

#include <string>

namespace Qelm::InAppMessage {

// An offer that the server pushed, as the activities it starts read it.
class InAppMessagePackData {
public:
    std::string id;
    std::string crossPromotion_packageID;  // the promoted app's package
    std::string cycleGift_RemoteConfig;    // the cycle gift's configuration text
    std::string cycleGift_RemoteConfigKey; // the remote key that text came from
    std::string cycleGift_displayName;
};

} // namespace Qelm::InAppMessage
