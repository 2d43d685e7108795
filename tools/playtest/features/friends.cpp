// Two players on one cloud: switching between their devices, passing a tag from one to the other as players would,
// and the cloud's operators at work.

#include "cloud/operator.h"
#include "cloud/service.h"
#include "economy/rewards/claimed_rewards.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "host/host.h"
#include "platform/firebase/firebase_system.h"
#include "playtest/controls.h"
#include "playtest/driver.h"
#include "social/friends/friends_system.h"

namespace playtest {
namespace {

// Lets one script play several devices, and acts on their shared cloud as an operator or as
// another player. Text can be noted from a control and typed into a focused field later; the
// driver holds the note in between. Operators first settles the running game's calls, then opens a
// second service on the same database, and the mail, code and friend arrangements work through it.
// The states at the end read back what this game holds, such as its claims and the messages of the
// friends' room. TextOfControl insists on exactly one match, so an ambiguous path fails instead of
// noting the wrong text.
std::string TextOfControl(const std::string& path) {
    const Objects found = FindControls(path);
    if (found.size() != 1)
        Fail("{} names {} objects, not one", path, found.size());
    const auto text = found.front()->GetComponentInChildren<engine::Text>();
    if (!text)
        Fail("{} shows no text", path);
    return text->GetText();
}

// The cloud as its operators reach it, on the folder that the devices share, once the game's calls so far are done.
cloud::Service Operators(Driver& driver) {
    // Settling comes before the store is opened, so that the operators see the results of calls
    // the game has already made. With no host running there is nothing to settle, and the step is
    // skipped.
    if (host::Host* running = host::Host::Current())
        running->SettleCloud();
    return cloud::Service(cloud::OpenSqliteStore(driver.CloudFolder() / "cloud.db"));
}

const Command kDevice("device N", "Quits, and goes on as the game on device N as it was left; 0 is the first",
                      [](Driver& driver, Words& words) { driver.SwitchDevice(words.Int()); });

const Command kNote("note CONTROL", "Reads the text that a control shows, as a player jots it down",
                    [](Driver& driver, Words& words) { driver.Note(TextOfControl(words.Text())); });

const Command kTypeNote("type-note", "Types what was noted into the field that has the focus",
                        [](Driver& driver, Words&) {
                            // The focus is checked first, so that a script which missed the field
                            // stops here and not at some later step.
                            if (!engine::Input::WantsTextInput())
                                Fail("no text field has the focus");
                            engine::InputFeed::TextTyped(driver.Noted());
                            // The typed text goes in through the input feed, so frames have to run
                            // before the game can act on it.
                            driver.RunFrames(2);
                        });

const Arrangement kMail("mail TITLE REWARDS", "The cloud's operators send every player a mail with these rewards",
                        [](Driver& driver, Words& words) {
                            // Title and rewards are taken in the order of the usage text, before
                            // the store is opened.
                            const std::string title = words.Text();
                            const std::string rewards = words.Text();
                            cloud::Service cloud = Operators(driver);
                            // The time is the cloud service's own, so the mail is dated by the
                            // same clock that the service uses.
                            cloud::operators::SendMail(cloud.GetStore(), {.title = title, .rewards = rewards},
                                                       cloud.NowMilliseconds());
                        });

const Arrangement
    kCode("code CODE REWARDS", "The cloud's operators make a reward code", [](Driver& driver, Words& words) {
        const std::string code = words.Text();
        const std::string rewards = words.Text();
        cloud::Service cloud = Operators(driver);
        cloud::operators::AddCode(cloud.GetStore(), {.code = code, .rewards = rewards}, cloud.NowMilliseconds());
    });

// One call of another player's to the cloud, which must succeed.
engine::Json CallAs(cloud::Service& cloud, const std::string& token, std::string_view operation,
                    const engine::Json& body) {
    const cloud::Reply reply = cloud.Call(operation, token, body);
    // A call can fail in two ways: the reply itself did not succeed, or it did but its body has a
    // result other than "ok". A body without a result counts as "ok", so sign_in need not send
    // one.
    if (!reply.Succeeded() || reply.body.GetString("result", "ok") != "ok")
        Fail("the other player's {} failed: {}", operation, reply.body.Dump());
    return reply.body;
}

// What a second game on the same cloud would do while this one plays, which a script that plays one device at a time
// cannot: a new player signs in, sets up their camp and asks this player to be friends.
const Arrangement
    kAskedBy("asked-by NAME", "A new player on another device asks this one to be friends, as this game plays",
             [](Driver& driver, Words& words) {
                 const std::string name = words.Text();
                 const std::string me = Qelm::Firebase::FirebaseSystem::Instance().FirebaseID();
                 // The invitation is addressed to this game's id, so without one the step stops
                 // before a new player is made in the cloud.
                 if (me.empty())
                     Fail("this game has not signed in");
                 cloud::Service cloud = Operators(driver);
                 // Signing in is the one call made with an empty token. The token it returns
                 // identifies the new player in the calls that follow.
                 const std::string token = CallAs(cloud, {}, "sign_in", engine::Json::Object()).GetString("token");
                 // Wraps a cloud function's name and parameters in the body of a "function" call,
                 // under the new player's token.
                 const auto function = [&](const char* called, engine::Json params) {
                     CallAs(cloud, token, "function",
                            engine::Json::Object({{"name", called}, {"params", std::move(params)}}));
                 };
                 // The new player's name, power and star are set up before the invitation, so that
                 // the request comes from a player who already has a profile.
                 function("social-init", engine::Json::Object({{"name", name}, {"power", 0}, {"star", 0}}));
                 function("social-invite_friend", engine::Json::Object({{"friend_uid", me}}));
             });

const State
    kClaims("claims", "The claims of mail, codes, gifts and helps: paid (their names) and waiting (to be paid)", [] {
        // Text that cannot be parsed, and JSON that is not an object, both count as no paid
        // claims, so the report still has its usual shape.
        engine::Json stored = engine::Json::TryParse(ClaimedRewards::kPaid.Get()).value_or(engine::Json());
        if (!stored.IsObject())
            stored = engine::Json::Object();
        engine::Json paid = engine::Json::Array();
        // The claims are stored as an object keyed by name; the value beside each name is not
        // reported.
        for (const auto& [name, when] : stored.Members())
            paid.Add(name);
        return engine::Json::Object({{"paid", paid}, {"waiting", ClaimedRewards::Instance().WaitingCount()}});
    });

const State kFriendsRoom("friends_room", "The friends' room as this game holds it: each message's id, type and text",
                         [] {
                             engine::Json messages = engine::Json::Array();
                             for (const Qelm::Chat::MessagePtr& message :
                                  FriendsSystem::Instance().chatModule_Friends().ChatMsg().ChatMessage_InOrder) {
                                 // The cast gives null for a message that is not a text. Such a
                                 // message is still listed with its id and type, but with empty
                                 // text, so the count and order match the room's.
                                 const auto text = message.As<Qelm::Chat::ChatMsg_Text>();
                                 messages.Add(engine::Json::Object({{"id", message->messageID.value_or("")},
                                                                    {"type", message->msgType},
                                                                    {"text", text ? text->content : std::string()}}));
                             }
                             return messages;
                         });

} // namespace
} // namespace playtest
