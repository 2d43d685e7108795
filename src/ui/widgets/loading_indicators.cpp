// What layouts put on waiting screens and busy labels.

#include "engine/prelude.h"

// Spins its object about z.
class LoadingIndicator : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("speed", speed); }

    float speed = 200; // degrees a second

private:
    void Update() override { Object()->Rotate({0, 0, speed * Time::Delta()}); }
};
REGISTER_COMPONENT(LoadingIndicator);

// Steps a row of objects, such as the dots after a loading text, on and off: one, two, three, none, whatever their
// number, every half second.
class LoadingLabelEffect : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("labelGOs", labelGOs); }

    int totalCount() const { return static_cast<int>(labelGOs.size()); }

private:
    void OnEnabled() override {
        currentIndex = 0;
        StartRoutine(Step());
    }
    void OnDisabled() override { StopAllRoutines(); }

    Routine Step() {
        if (labelGOs.empty())
            co_return;
        while (true) {
            currentIndex = (currentIndex + 1) % 4;
            for (int i = 0; i < totalCount(); ++i)
                ShowLabelGO(i, i < currentIndex);
            co_await WaitSeconds(waitForSeconds);
        }
    }

    void ShowLabelGO(int index, bool shown) {
        if (labelGOs[index])
            labelGOs[index]->SetActive(shown);
    }

    std::vector<Ref<SceneObject>> labelGOs;
    int currentIndex = 0;
    static constexpr float waitForSeconds = 0.5f;
};
REGISTER_COMPONENT(LoadingLabelEffect);
