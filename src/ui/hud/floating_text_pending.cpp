/*
 * Each creator here ignores its arguments, passes the same "ui: garden HUD" label to
 * engine::Pending and makes no text; those that return a Task hand back a default-constructed one,
 * which carries no FloatingText, so a caller has nothing to move, reparent or attach a callback
 * to.
 */
#include "ui/hud/floating_text.h"

#include "engine/core/pending.h"

Task<> FloatingText::CreateInfoText(std::string, InfoTextColorID, Ref<DrawnObject>, bool, bool, bool, bool,
                                    TextAppearLocationID) {
    engine::Pending("ui: garden HUD");
    return {};
}

void FloatingText::CreateOverheadSpeech(const std::string&, const Ref<SceneObject>&, Vector3, const Ref<SceneObject>&) {
    engine::Pending("ui: garden HUD");
}

void FloatingText::CreateCelebrationText(Vector3) {
    engine::Pending("ui: garden HUD");
}

void FloatingText::CreateDragonPowerUp(const Ref<DrawnObject>&) {
    engine::Pending("ui: garden HUD");
}

Task<> FloatingText::CreateDragonPowerUpAtLocation(Vector3, int) {
    engine::Pending("ui: garden HUD");
    return {};
}

void FloatingText::CreateChainText(const std::string&, int, Vector3) {
    engine::Pending("ui: garden HUD");
}

void FloatingText::CreateCurrencyFloatingText(const std::string&, CurrencyID, Vector3, int) {
    engine::Pending("ui: garden HUD");
}

void FloatingText::CreateBonusPointsText(const std::string&, int, const Ref<SceneObject>&, Vector3, int) {
    engine::Pending("ui: garden HUD");
}
