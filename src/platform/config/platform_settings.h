#pragma once

#include <string>
#include <vector>

namespace Qelm {

// The addresses and names that differ from one shipped build to another, read from content/platform.json.
struct PlatformSettings {
    static PlatformSettings& Current();

    std::string hostClassPath;
    std::string hostClockPath;
    // With none, TimerSystem takes the server time from the host's clock.
    std::vector<std::string> timeEndpoints;
    std::vector<std::string> timeServiceEndpoints;
    std::string applicationId;
    std::string facebookPageId;
    std::string feedbackPage;
    std::string supportForumPage;
    std::string privacyPolicyPage;
    std::string dataDeletionPage;
    // What the host reports as its store while the game is being developed.
    std::string developmentStore;
    // The chat's translation endpoint (an https address whose path is "/") and the token that it asks for. With no
    // address, chat lines cannot be translated.
    std::string translationEndpoint;
    std::string translationToken;
};

} // namespace Qelm
