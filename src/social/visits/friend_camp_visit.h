#pragma once

#include <string>

// Visiting a friend's camp. Each player's game keeps their camp in the cloud (the saved home and its creatures, as the
// document "camp"); a visit asks for the friend's, opens the camp scene with it, and builds the view there. The
// visitor leaves by the header's button, back to their own home.
class FriendCampVisit {
public:
    static constexpr auto kCampDocument = "camp";

    // Sends the player's own camp as it stands in the next frame, so that friends see it as it is.
    static void ShareOwnCamp();
    // Asks for the friend's camp and goes there. A friend who has shared no camp yet is said to have none.
    static void Visit(const std::string& friendUid);
    // Goes to the camp that a visit's answer holds, once a worker has read its records over the next frames. An answer
    // that holds no camp, or one that cannot be read, is told so then.
    static void EnterFromReply(const std::string& reply);
};
