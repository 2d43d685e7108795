#pragma once

#include "engine/prelude.h"

namespace engine {
class AudioSource;
}

namespace match3 {

class ElementTrainCarriage;
class ElementTrainStation;
class ToyTrainModel;

// The view of a board's toy train as a whole. The model makes all the moves of a roll at once; this turns them into a
// path for each carriage, and waits until all have run theirs.
class GridToyTrain : public Component {
public:
    Shared<ToyTrainModel> model;
    std::vector<Ref<ElementTrainCarriage>> carriages; // Head first.
    Ref<ElementTrainStation> station;
    Ref<engine::AudioSource> audioSource;

    void Init(Shared<ToyTrainModel> train);
    void BeginRoll(std::function<void()> rollOver);
    // Collects the whole train.
    void UseSpoon();

    void OnTicketCollect();
    void OnClick();
    void SetMovingSoundVolume(float volume);

private:
    void Update() override;
    void LateUpdate() override;

    void Over();
    void SettlePushedPieces() const;

    std::function<void()> m_rollOver; // Set while it rolls.
};

} // namespace match3
