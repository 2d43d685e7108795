/*
 * Counts down a building site's time as work is fed in, and swaps the site for its building when
 * the time is up. Init or InitFromSaveData has to supply the definition, time and cost first.
 * AddProgress then does the counting and puts up the bar, while Update refreshes the bar and takes
 * it down once work stops. A confirmed speed-up only shortens the time left, so it still takes
 * work to finish the site.
 */
#include "fx/components/component_constructible.h"

#include "core/globals/globals.h"
#include "data/catalogues/build_menu_item_definition.h"
#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "engine/canvas/slider.h"
#include "fx/components/component_progress_meter.h"
#include "fx/tween/game_tween.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "services/save/object_part_records.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(Component_Constructible);

namespace {

constexpr int kIdleFramesWithBar = 2;
constexpr float kSecondsLeftAfterSpeedUp = 1;

} // namespace

void Component_Constructible::OnCreated() {
    m_foundation = GetComponent<DrawnObject>();
}

void Component_Constructible::Init(const BuildMenu_ItemDefinition& item) {
    m_targetDefinition = item.ObjectDef;
    m_speedUpCost = item.SpeedUpCost;
    m_timeLeft.emplace(item.BuildTime_Hours, item.BuildTime_Mins, item.BuildTime_Seconds);
}

void Component_Constructible::AddProgress(float seconds) {
    // Keeps work that arrives after completion from replacing the site a second time.
    if (Done)
        return;
    m_updatesSinceLastProgress = 0;
    // A site that got its time neither from Init nor from a save could never finish, so it is
    // taken off the board.
    if (!m_timeLeft) {
        m_foundation->DestroyDrawnObject();
        return;
    }
    // The bar is made on the first work and again after each idle spell, so the button is bound
    // anew each time.
    if (!m_progressMeter) {
        m_progressMeter = m_foundation->AttachProgressBar("WorldUI_Slider_Build");
        m_progressMeter->TryInitSpeedUpButton(Bind(this, &Component_Constructible::Event_SpeedUpClicked));
    }
    if (m_timeLeft->IsUpdateDone(seconds))
        FinishBuilding();
}

void Component_Constructible::Update() {
    if (!m_progressMeter)
        return;
    // AddProgress sets the count to 0, so the bar outlasts two updates without work and goes on
    // the third.
    if (++m_updatesSinceLastProgress > kIdleFramesWithBar)
        RemoveBar();
    else if (m_progressMeter->Verify())
        m_progressMeter->slider_Progress->SetValue(m_timeLeft->PercentElapsed());
}

void Component_Constructible::RemoveBar() {
    // The exchange empties the member first, so a second call does not detach again.
    if (std::exchange(m_progressMeter, nullptr))
        m_foundation->DetachProgressBar();
}

void Component_Constructible::FinishBuilding() {
    // Set before the site is replaced, so that work or a confirmed speed-up arriving from here on
    // is ignored.
    Done = true;
    RemoveBar();
    m_foundation->DestroyAndReplaceWith(m_targetDefinition, true);
    AudioManager::Instance()->Play(AudioManager::SFX_BuildingFinished);
    if (m_spedUp)
        GameTween::ShakeCamera(0.05f, 0.5f);
}

void Component_Constructible::Event_SpeedUpClicked() {
    // The click only asks. The charge and the cut in time wait for Event_SpeedUpConfirmed.
    UISystem::Show(ModalDialogDefinition::Presets::PurchaseConfirmation(
        Wording::Term("Script/Dialog_SpeedUpConstruction_Title"),
        Wording::Term("Script/Dialog_SpeedUpConstruction_Body"), CurrencyID::Premium, m_speedUpCost, true, nullptr,
        false, Bind(this, &Component_Constructible::Event_SpeedUpConfirmed), {}));
}

void Component_Constructible::Event_SpeedUpConfirmed() {
    // Building goes on under the dialog: by now the site may be finished, or its builders and bar gone.
    if (Done || !m_foundation || !m_timeLeft || !Currencies::CanAfford(CurrencyID::Premium, m_speedUpCost))
        return;
    m_spedUp = true;
    if (m_progressMeter)
        m_progressMeter->ActivateSpeedUp();
    Globals::CreateFromPrefabAtAsync("ParticleRoot_SpeedUp", m_foundation->DrawnObjectPosition());
    // The site is not finished here: AddProgress does that once the remaining second of work has
    // been fed in.
    m_timeLeft->TimeTravelTo(kSecondsLeftAfterSpeedUp);
    AudioManager::Instance()->PlayAt(AudioManager::SFX_SpeedUpBuild, m_foundation->Root());
    // Reached only past the early return above, so a refused speed-up costs nothing.
    Currencies::Charge(CurrencyID::Premium, m_speedUpCost, EnumEconSpendType::SPEEDUP);
}

Shared<SaveData_Constructible> Component_Constructible::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_Constructible>();
    if (m_targetDefinition)
        data->m_targetPrefabName = m_targetDefinition->PrefabName;
    if (m_timeLeft)
        data->m_timeLeft = m_timeLeft->GetSaveDataObject();
    data->m_speedUpCost = m_speedUpCost;
    return data;
}

// Reads back what GetSaveDataObject writes, so the two must change together. Whether the site was
// sped up is not saved: one that is loaded after a speed-up finishes without the camera shake.
void Component_Constructible::InitFromSaveData(const Shared<SaveData_Constructible>& data) {
    m_targetDefinition = MatchObjectDefinition::GetDefinition(data->m_targetPrefabName);
    m_timeLeft.emplace(data->m_timeLeft);
    m_speedUpCost = data->m_speedUpCost;
}
