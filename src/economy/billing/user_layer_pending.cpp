/*
 * Answers the UserLayer queries with zero, false or a null pack after passing a label to
 * engine::Pending, so callers have to accept null from both daily pack calls. OnPaySuccess does
 * nothing beyond that call.
 */
#include "economy/billing/user_layer.h"

#include "engine/core/pending.h"

int UserLayer::GetUserLayer() {
    engine::Pending("economy: user layer");
    return {};
}

bool UserLayer::IsUserPackName(const std::string&) {
    engine::Pending("economy: user layer");
    return false;
}

void UserLayer::OnPaySuccess(const PremiumCurrencyPackDefinition&) {
    engine::Pending("economy: user layer");
}

bool UserLayer::IsPayUser() {
    engine::Pending("economy: billing");
    return {};
}

Shared<PremiumCurrencyPackDefinition> UserLayer::GetDailyPack1(int) {
    engine::Pending("economy: user layer");
    return nullptr;
}

Shared<PremiumCurrencyPackDefinition> UserLayer::GetDailyPack2(int) {
    engine::Pending("economy: user layer");
    return nullptr;
}
