/*
 * Each of these three methods hands engine::Pending the name of its economy area and does nothing
 * more, so the rewards, texts and prices passed in stay unread.
 */
#include "economy/billing/in_app_message_system.h"

#include "engine/core/pending.h"

void InAppMessageSystem::InitSystem() {
    engine::Pending("economy: billing");
}

void InAppMessageSystem::GiveInAppMessageReward(const std::vector<GiftReward>&, float) {
    engine::Pending("economy: in-app messages");
}

void InAppMessageSystem::PushPack_PaySuccessCB(const std::vector<GiftReward>&, const std::string&, const std::string&,
                                               float) {
    engine::Pending("economy: in-app messages");
}
