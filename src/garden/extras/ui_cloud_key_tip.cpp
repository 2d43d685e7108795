/*
 * Shows one shared tip for a key's prefab, made on first use and kept afterwards. ShowUI waits for
 * the pictures, then hands over to Show, which fills the tip and starts the countdown that Update
 * runs down.
 */
#include "garden/extras/ui_cloud_key_tip.h"

#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(UI_CloudKey_Tip);
REGISTER_COMPONENT(UI_CloudKey_Tip_u);

void UI_CloudKey_Tip::Describe(Fields& fields) {
    fields.Add("lbl_Left", lbl_Left);
    fields.Add("lbl_Right", lbl_Right);
    fields.Add("drawnObject", drawnObject);
}

Task<> UI_CloudKey_Tip::ShowUI(std::string prefab) {
    if (prefab.empty())
        co_return;
    const int asking = ++s_askings;
    pictures_ahead::ReadNamedBy(prefab);
    co_await pictures_ahead::WaitUntilReadNamedBy(prefab);
    // A later call has raised the counter during the wait. If A asks as 1 and B as 2, A finds 2
    // here and gives up, whichever pictures arrive first.
    if (asking != s_askings)
        co_return;
    if (!s_shared)
        s_shared =
            Instantiate("UI_CloudKey_Tip", UISystem::GetUIParent(UIShowLayer::Top))->GetComponent<UI_CloudKey_Tip>();
    s_shared->Show(prefab);
}

void UI_CloudKey_Tip::Show(const std::string& prefab) {
    if (prefab.empty())
        return;
    Object()->SetActive(true);
    // The icon is rebuilt for a new prefab and kept for the same one.
    if (std::exchange(prefabName, prefab) != prefab)
        DrawnObject::CreateIcon_ForUI(prefab, drawnObject, false, true);
    lbl_Left->SetTerm("OtherSystem/Open_Key_Left");
    lbl_Right->SetTerm("OtherSystem/Open_Key_Right");
    timer = 3;
}

void UI_CloudKey_Tip::Update() {
    timer -= Time::Delta();
    if (timer <= 0)
        Object()->SetActive(false);
}
