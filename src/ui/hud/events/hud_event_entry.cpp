#include "ui/hud/events/hud_event_entry.h"
#include "ui/framework/countdown.h"

#include "data/definitions/prefab_db.h"
#include "engine/tween/tweens.h"
#include "fx/tween/tween_components.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(HudEventEntry);

namespace {

constexpr float kFillSeconds = 0.3f;

} // namespace

void HudEventEntry::Describe(Fields& fields) {
    fields.Add("iconRoot", m_iconRoot);
    fields.Add("countDown", m_countDown);
    fields.Add("glow", m_glow);
    fields.Add("breath", m_breath);
    fields.Add("fill", m_fill);
    fields.Add("iconSize", m_iconSize);
}

Task<> HudEventEntry::ShowIcon(std::string name) {
    if (m_icon && name == m_iconName)
        co_return;
    Destroy(std::exchange(m_icon, nullptr));
    m_iconName = name;
    // The icon comes in its own time, as an event begins or turns: its pictures are read first, so that the frame
    // that shows it need not read them itself.
    pictures_ahead::ReadNamedBy(name);
    co_await pictures_ahead::WaitUntilReadNamedBy(name);
    if (name != m_iconName)
        co_return; // another was asked for meanwhile
    const Ref<SceneObject> icon = co_await PrefabDB::InstantiatePrefabAsync(name, m_iconRoot);
    if (!icon)
        co_return;
    // Another may have arrived meanwhile.
    Destroy(std::exchange(m_icon, icon));
    icon->SetLocalPosition(Vector3(0));
    if (m_iconSize > 0)
        engine::RectTransform::Of(icon)->SetSize(Vector2(m_iconSize));
}

void HudEventEntry::ShowTimeUntil(engine::DateTimeOffset end) const {
    countdown::Write(m_countDown, end, countdown::Form::Short);
}

void HudEventEntry::FillTo(float share) {
    if (!m_fill)
        return;
    engine::Tweens::KillOn(m_fill);
    if (m_fill->fillAmount != share)
        engine::Tweens::Field(m_fill, &engine::Image::fillAmount, share, kFillSeconds);
}

void HudEventEntry::SetReady(bool ready) const {
    hud::Show(m_glow, ready);
    if (m_breath)
        m_breath->SetEnabled(ready);
}
