#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "engine/tween/tweens.h"

// A notice that a video could not be shown, with one button. Nothing in the game opens it yet.
class Component_NGUI_VideoFailed : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("transition", transition);
        fields.Handler("OnOkay", this, &Component_NGUI_VideoFailed::OnOkay);
    }

    void Show(std::function<void()> onOkay) {
        callback = std::move(onOkay);
        Object()->SetActive(true);
        if (transition)
            engine::Tweens::Fade(transition, 1, 0.2f);
    }

    // Runs the callback once, then fades the notice away.
    void OnOkay() {
        if (const auto run = std::exchange(callback, nullptr))
            run();
        if (!transition)
            return Object()->SetActive(false);
        engine::Tweens::Fade(transition, 0, 0.2f).OnComplete(Guard(this, [this] { Object()->SetActive(false); }));
    }

private:
    Ref<engine::CanvasGroup> transition;
    std::function<void()> callback;
};
REGISTER_COMPONENT(Component_NGUI_VideoFailed);
