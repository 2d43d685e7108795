/*
 * Asks the cloud for the save's details at each show, fills the texts when they arrive, and only
 * then lets the restore button work. A press uses that permission up, hides the whole UI, ends a
 * running tutorial and hands the actual load to the scene change as a callback.
 */
#include "engine/canvas/ui.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/cloud/server_manager.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/x_utils.h"

// What the cloud holds, by its elf power, stars and upload time, and the button that puts it in the place of the
// game on this device.
class UIPanel_DownloadCloudSave : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("btn_Close", btn_Close);
        fields.Add("btn_Recover", btn_Recover);
        fields.Add("text_power", text_power);
        fields.Add("text_star", text_star);
        fields.Add("text_last_upload", text_last_upload);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        btn_Close->Clicked.Subscribe(this, &UIPanel_DownloadCloudSave::HideSelf);
        btn_Recover->Clicked.Subscribe(this, [this] {
            // Reads and clears the flag in one step, so a second press does nothing until another
            // answer has set it again.
            if (std::exchange(recoverReady, false))
                Restore();
        });
    }

    Routine OnShowUI() override {
        // The panel opens without waiting for the answer. A failed query is ignored: it changes no
        // text and does not enable the button.
        ServerManager::Instance()->QueryGameSaveMeta(Guard(this, [this](const engine::Json& meta) { Show(meta); }),
                                                     [](const std::string&) {});
        return UIPanelBase::OnShowUI();
    }

private:
    void Show(const engine::Json& meta) {
        if (meta.Has("timestamp")) {
            // The lambda holds the converted time by value, so it needs nothing from `meta` once
            // this call has returned.
            hud::WriteLocalized(text_last_upload,
                                [uploaded = XUtils::Tools::ConvertTimeStampToDateTime(meta["timestamp"].AsLong())] {
                                    return XUtils::Tools::ToHumanReadable(uploaded);
                                });
        }
        // Each field is tested before it is read, and a missing one leaves its text as it was.
        if (meta.Has("stars"))
            text_star->SetText(meta["stars"].Dump());
        if (meta.Has("power"))
            text_power->SetText(meta["power"].Dump());
        recoverReady = true;
    }

    // The cover stays up until the reload, or the failure's way home, takes it down.
    static void Restore() {
        UISystem::Instance().HideAllUI();
        if (const auto tutorials = UI_TutorManager::Instance())
            tutorials->ForceEndTutor();
        // The load is passed in rather than called here, so the scene change decides when it runs.
        UIPanel_SceneChange::EnterScene([] { ServerManager::Instance()->LoadGameSaveData(); }, true);
    }

    Ref<engine::Button> btn_Close;
    Ref<engine::Button> btn_Recover;
    Ref<engine::Text> text_power;
    Ref<engine::Text> text_star;
    Ref<engine::Text> text_last_upload;
    bool recoverReady = false;
};
REGISTER_COMPONENT(UIPanel_DownloadCloudSave);
