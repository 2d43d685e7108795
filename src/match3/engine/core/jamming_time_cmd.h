#pragma once

#include "match3/engine/base_command.h"

namespace match3 {

class Element;
class ElementModel;

// After a wait, replaces one piece by another with an animation. A piece that has died or left its cell meanwhile is
// not replaced; a bought booster then takes another plain piece.
class JammingTimeCmd : public BaseCommand {
public:
    enum class Source { Undefined, PopcornBucket, JammingTime, Shop };

    JammingTimeCmd(Shared<ElementModel> rawElement, Shared<ElementModel> newElement, float animTime,
                   Source source = Source::Undefined);

    // For a booster that the player has paid for.
    bool mustBePlaced = false;

    std::string ToString() const override { return "RenewalElementViewCmd"; }
    bool BlocksSwaps() const override { return true; }
    void Update(float deltaTime) override;

private:
    bool FindTarget();
    void Replace();
    void ShowReplacement(const Ref<Element>& oldView, const Ref<Element>& newView);

    Shared<ElementModel> m_rawElement;
    Shared<ElementModel> m_newElement;
    Source m_source;
    float m_timeLeft;
    bool m_isReplaced = false;
};

} // namespace match3
