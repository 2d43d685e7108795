#pragma once

#include "engine/values/json.h"
#include "platform/bridge/platform_sdk.h"

namespace Qelm::Analytics {

// Sends analytics events, each a name and a JSON object of parameters.
class AnalyticsUtils {
public:
    static void TrackEventWithTypes(std::string_view eventName, const engine::Json& dict = {}) {
        PlatformSdk::Instance().TrackEventWithJson(eventName, dict);
    }
    static void TrackEvent(std::string_view type, const engine::Json& dictionary = {}) {
        TrackEventWithTypes(type, dictionary);
    }
};

} // namespace Qelm::Analytics

using Qelm::Analytics::AnalyticsUtils;
