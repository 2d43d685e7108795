#include "host/services/progress_veil.h"

#include "engine/log.h"
#include "engine/scene/world.h"
#include "host/bridge.h"
#include "host/services/back_key.h"

#include <algorithm>

namespace host {

REGISTER_COMPONENT(ProgressVeil);

void DefineProgressVeil(Bridge& bridge) {
    bridge.Define("showProgressBar", [] { ProgressVeil::Show(); });
    bridge.Define("hideProgressBar", [] { ProgressVeil::Hide(); });
}

// A second request while it is up is answered by the veil that is there, and a single hide lowers it.
void ProgressVeil::Show() {
    if (s_up)
        return;
    const Ref<SceneObject> object = Instantiate("host/progress");
    object->KeepAcrossScenes();
    s_up = object->GetComponent<ProgressVeil>();
    // Heard before the game's updates, so that the back key goes no further.
    engine::World::On(engine::Phase::Input).Subscribe(s_up.Get(), &ProgressVeil::OnInput);
}

void ProgressVeil::Hide() {
    if (s_up)
        Destroy(std::exchange(s_up, nullptr)->Object());
}

void ProgressVeil::Describe(Fields& fields) {
    fields.Add("shown", shown);
    fields.Add("wheel", wheel);
}

void ProgressVeil::OnStarted() {
    m_raisedAt = Time::RealNow();
    shown->alpha = 0;
}

void ProgressVeil::OnInput() {
    TakeBackKey();
}

void ProgressVeil::Update() {
    const float up = Time::RealNow() - m_raisedAt;
    if (up > kLongestWaitSeconds) {
        engine::Log::Warning("[host] the progress indicator was left up for {:.0f} s, and is taken down", up);
        return Hide();
    }
    shown->alpha = std::clamp((up - kUnseenSeconds) / kUnseenSeconds, 0.0f, 1.0f);
    wheel->Rotate({0, 0, -kWheelDegreesPerSecond * Time::RealDelta()});
}

} // namespace host
