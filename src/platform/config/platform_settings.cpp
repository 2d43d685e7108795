/*
 * Reads "platform.json" into one `PlatformSettings` that the whole program shares through
 * `Current`.
 */
#include "platform/config/platform_settings.h"

#include "engine/assets/content.h"
#include "engine/values/json.h"

namespace Qelm {
namespace {

PlatformSettings Load() {
    // A missing file counts as an empty object, so the program still starts, with no settings
    // read.
    const auto json = engine::Json::Parse(engine::content::ReadText("platform.json").value_or("{}"));
    PlatformSettings settings;
    json.Read("hostClassPath", settings.hostClassPath);
    json.Read("hostClockPath", settings.hostClockPath);
    json.Read("timeEndpoints", settings.timeEndpoints);
    json.Read("timeServiceEndpoints", settings.timeServiceEndpoints);
    json.Read("applicationId", settings.applicationId);
    json.Read("facebookPageId", settings.facebookPageId);
    json.Read("feedbackPage", settings.feedbackPage);
    json.Read("supportForumPage", settings.supportForumPage);
    json.Read("privacyPolicyPage", settings.privacyPolicyPage);
    json.Read("dataDeletionPage", settings.dataDeletionPage);
    json.Read("developmentStore", settings.developmentStore);
    json.Read("translationEndpoint", settings.translationEndpoint);
    json.Read("translationToken", settings.translationToken);
    return settings;
}

} // namespace

PlatformSettings& PlatformSettings::Current() {
    // The file is read once, on the first call, so a later change to it goes unseen. Callers get a
    // reference to the one object, and what one of them changes the others see.
    static PlatformSettings settings = Load();
    return settings;
}

} // namespace Qelm
