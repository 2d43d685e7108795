/*
 * Defines bridge methods that need no object behind them: some answer with a constant, some act
 * through the desktop, and the rest write their arguments to the log. The handlers refer to the
 * bridge and the desktop that were passed in, so both must outlive the game's calls.
 */
#include "host/services/device_methods.h"

#include "engine/log.h"
#include "engine/net/links.h"
#include "engine/system/application.h"
#include "engine/values/encoding.h"
#include "engine/values/json.h"
#include "engine/values/strings.h"
#include "host/bridge.h"
#include "host/desktop.h"

using engine::Json;
using engine::Log;

namespace host {
namespace {

using Text = std::string;

// The type list becomes the handler's parameter list, so it must match what the game passes.
// DefineLogged<Text, int> for "trackMainLine", called with "barn" and 3, logs trackMainLine(barn,
// 3). The name is kept as a pointer and has to be a literal or live as long.
template <typename... Arguments>
void DefineLogged(Bridge& bridge, const char* name) {
    bridge.Define(name, [name](const Arguments&... arguments) {
        Log::Info("[host] {}({})", name, engine::Join(", ", std::vector<Text>{engine::ToText(arguments)...}));
    });
}

} // namespace

void DefineDeviceMethods(Bridge& bridge, Desktop& desktop) {
    bridge.Define("onCreate", [&bridge] {
        // Both events are sent within the onCreate call itself, the configuration's first.
        bridge.Send("onRemoteConfigPrepared");
        bridge.Send("onInitialized");
    });
    bridge.Define("onKill", [] { engine::Application::Quit(); });
    bridge.Define("hasGreatHapticCapacity", [] { return false; });
    bridge.Define("isPostNotificationPermissionGranted", [] { return true; });
    bridge.Define("checkAppInstalled", [](const Text&) { return false; });

    // The link methods below all pass through this check. A refused address leaves a warning in
    // the log, and the game is told nothing.
    const auto open = [&desktop](const Text& address) {
        if (engine::IsSafeToOpen(address))
            desktop.OpenLink(address);
        else
            Log::Warning("[host] \"{}\" is not a link that may be opened", address);
    };
    bridge.Define("openUrl", open);
    bridge.Define("displayUrl", [open](const Text&, const Text& address) { open(address); });
    bridge.Define("openFacebookPage", [open](const Text& page) {
        if (!page.empty())
            open("https://www.facebook.com/" + engine::UrlEscape(page));
    });
    bridge.Define("getApp", [open](const Text& package) {
        open("https://play.google.com/store/apps/details?id=" + engine::UrlEscape(package));
    });

    bridge.Define("copyText", [&desktop](const Text& text) { desktop.CopyText(text); });
    // A desktop has no share sheet: the text goes to the clipboard, ready to be pasted, and that counts as shared.
    bridge.Define(
        "share", [&desktop, &bridge](const Text& shareId, const Text& address, const Text& quote, const Text& hashTag) {
            // The order here is the order in the pasted text. Empty parts are dropped before
            // joining so that they leave no stray spaces: "Hi", no address and "#farm" give "Hi
            // #farm".
            std::vector<Text> parts{quote, address, hashTag};
            std::erase(parts, "");
            desktop.CopyText(engine::Join(" ", parts));
            bridge.Send("onShareSuccess", shareId);
        });
}

void DefineLoggedMethods(Bridge& bridge) {
    DefineLogged<>(bridge, "postLoaded");

    DefineLogged<Text, Text>(bridge, "trackEventWithJson");
    DefineLogged<Text, int>(bridge, "trackMainLine");
    DefineLogged<Text, Text>(bridge, "setUserProperty");
    DefineLogged<Text>(bridge, "logCompletedRegistrationEvent");
    DefineLogged<Text, bool>(bridge, "logCompletedTutorialEvent");
    DefineLogged<Text>(bridge, "logAchievedLevelEvent");
    DefineLogged<Text>(bridge, "logUnlockedAchievementEvent");
    DefineLogged<Text, Text, double>(bridge, "logSpentCreditsEvent");

    DefineLogged<Text, Text, Text, int, int, bool, Text, Text>(bridge, "pushLocalMessage");
    DefineLogged<Text>(bridge, "cancelLocalMessage");
    // Asking changes nothing, as isPostNotificationPermissionGranted answers true from the start.
    DefineLogged<>(bridge, "requestPostNotificationPermission");
}

} // namespace host
