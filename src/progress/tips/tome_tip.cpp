/*
 * Loads tips from a table, shows them page by page and records which ones the player has finished.
 * LoadTips reads a batch of rows at each call into the shared Tips map, and CleanUpAfterLoad then
 * drops what loading alone needed. Saved progress has to be applied after that, because it marks
 * tips already in the map. Show and ShowDirect both start at page 1 and fill the dialog; Advance
 * turns the pages and, after the last, saves the tip's ID. Tips that have to wait stand in a
 * queue, which gives up one name at a time.
 */
#include "progress/tips/tome_tip.h"

#include "data/definitions/match_object_definition.h"
#include "fx/components/component_tome_tip_obj.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/load_script.h"
#include "garden/objects/drawn_object.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "services/save/profile_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"

namespace {

constexpr std::string_view kCinematicOnly = "CINEMATIC_ONLY";

// The marker stands for a page without body text. It still fills the body column, so LoadRow does
// not pass over the row as blank.
std::string BodyKey(const std::string& key) {
    return key == kCinematicOnly ? std::string() : key;
}

Ref<UIPanel_TomeTipDialog> Dialog() {
    return UISystem::Instance().uIPanel_TomeTip;
}

void PlayOpeningSound() {
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(AudioManager::SFX_OpenTomeTip);
}

void PlayPageFlip() {
    // The bundle may be empty, so its count is tested before the first sound is taken.
    if (AudioManager::Exists() && AudioManager::SFX_Bundle_PageFlipSound.Count() > 0)
        AudioManager::Instance()->Play(AudioManager::SFX_Bundle_PageFlipSound[0]);
}

} // namespace

// --- Pages ---

TomeTipStep::TomeTipStep(std::string speaker, std::string focalObject, HelpArrowTypeID arrow, std::string header,
                         std::string body, int pageNumber)
    : m_locKey_header(std::move(header)),
      m_locKey_body(BodyKey(body)),
      SpeakerPrefab(std::move(speaker)),
      FocalObjectPrefab(std::move(focalObject)),
      ArrowID(arrow),
      PageNumber(pageNumber) {}

std::string TomeTipStep::Header() const {
    return m_locKey_header.empty() ? std::string() : ScriptLocalization::Get(m_locKey_header);
}

std::string TomeTipStep::Text() const {
    return m_locKey_body.empty() ? std::string() : ScriptLocalization::Get(m_locKey_body);
}

// --- A tip from its first row ---

namespace {

HelpArrowTypeID ArrowOf(const ExcelRow& row) {
    // A blank or unknown name gives NONE, so it does not stop the load.
    return ParseEnum<HelpArrowTypeID>(engine::Trim(row["Arrow ID"].String())).value_or(HelpArrowTypeID::NONE);
}

} // namespace

// Page 1 is kept twice: CurrentStep changes as pages turn, while the separate speaker, object,
// arrow and text fields stay as loaded and can rebuild it. In the same way m_locKey_header follows
// the page shown and m_locKeyHeader remains page 1's.
TomeTip::TomeTip(const ExcelRow& row)
    : ID(row["Dialog ID"].String()),
      m_showInWorldMapAfterLevel(row["Show In World Map After Level"].String()),
      m_locKey_header(row["Key - Header"].String()),
      m_cinematicsID(row["Cinematics ID"].String()),
      AutoWin(row["Auto Win?"].Bool()),
      OnlyOnce(row["Once Only?"].Bool()),
      LockInput(row["Lock Input?"].Bool()),
      DeleteOnDone(row["Delete on Done?"].Bool()),
      ForceEvenIfTutorialIsOff(row["Force?"].Bool()),
      Code(row["Code"].Int32()),
      CurrentStep(row["Speaker Prefab"].String(), row["Focal Object Prefab"].String(), ArrowOf(row),
                  row["Key - Header"].String(), row["Key - Body"].String(), 1),
      m_speakerPrefab(row["Speaker Prefab"].String()),
      m_focalObjectPrefab(row["Focal Object Prefab"].String()),
      m_arrowID(ArrowOf(row)),
      m_locKeyHeader(row["Key - Header"].String()),
      m_locKeytext(row["Key - Body"].String()) {}

void TomeTip::AddStep(std::string speakerPrefab, std::string focalObjectPrefab, HelpArrowTypeID arrowID,
                      std::string locKeyHeader, std::string locKeyText) {
    // Steps stays unset for a tip of one page. The second page creates it with CurrentStep as its
    // first entry, so pages must be added while CurrentStep is still page 1.
    if (!Steps)
        Steps = std::vector<TomeTipStep>{CurrentStep};
    // Raised before use, so it is the new page's own number. GoToPage expects page n at index n -
    // 1.
    ++NumSteps;
    Steps->emplace_back(std::move(speakerPrefab), std::move(focalObjectPrefab), arrowID, std::move(locKeyHeader),
                        std::move(locKeyText), NumSteps);
}

void TomeTip::ResetCurrentStep() {
    DialogComplete = false;
    CurrentStep = TomeTipStep(m_speakerPrefab, m_focalObjectPrefab, m_arrowID, m_locKeyHeader, m_locKeytext, 1);
}

// --- Loading ---

void TomeTip::Init() {
    // The table is read once and kept; a later Init uses the same copy, or the one that UseTable
    // put there.
    if (!regularDbCached)
        regularDbCached.emplace(std::vector<std::string>{k_DataResourceFileName});
    dbForLoad = &*regularDbCached;
    totalEntries = static_cast<int>(dbForLoad->Rows.size());
}

void TomeTip::UseTable(ExcelTextDatabase table) {
    regularDbCached = std::move(table);
    // With no load table set, the next LoadTips calls Init, which takes up the table given here.
    // The row counter and both maps are reset with it, so loading starts over from the first row.
    dbForLoad = nullptr;
    s_currentLoadRow = 0;
    s_lastTipCreated = nullptr;
    totalEntries = 0;
    Tips.Clear();
    tipCodeDict.Clear();
}

void TomeTip::LoadTips(DataLoadStateID& loadState, float& scriptLoadPercent) {
    if (!dbForLoad)
        Init();
    loadState = DataLoadStateID::MoreDataToLoad;
    for (int row = 0; row < k_rowsToLoadPerFrame; ++row) {
        // Reaching the end breaks off the batch; otherwise the state stays at MoreDataToLoad and
        // the caller has to call again.
        if (LoadRow(s_currentLoadRow) == DataLoadStateID::AllDataLoaded) {
            loadState = DataLoadStateID::AllDataLoaded;
            break;
        }
    }
    // 50 rows out of 200 report 0.25. An empty table reports 1 and avoids a division by zero.
    scriptLoadPercent = totalEntries > 0 ? static_cast<float>(s_currentLoadRow) / static_cast<float>(totalEntries) : 1;
    if (loadState == DataLoadStateID::AllDataLoaded)
        scriptLoadPercent = 1;
}

DataLoadStateID TomeTip::LoadRow(int index) {
    if (!dbForLoad || index >= static_cast<int>(dbForLoad->Rows.size()))
        return DataLoadStateID::AllDataLoaded;
    // The counter moves before the row is examined, so a row without a body is passed over and not
    // read again for ever.
    ++s_currentLoadRow;
    const ExcelRow& row = dbForLoad->Rows[index];
    if (row["Key - Body"].HasValue())
        LoadRow(row);
    return DataLoadStateID::MoreDataToLoad;
}

void TomeTip::LoadRow(const ExcelRow& row) {
    // A row without an ID is a further page of the tip above it, so the order of rows matters.
    // Such a row before the first tip is dropped.
    if (!row["Dialog ID"].HasValue()) {
        if (s_lastTipCreated) {
            s_lastTipCreated->AddStep(row["Speaker Prefab"].String(), row["Focal Object Prefab"].String(), ArrowOf(row),
                                      row["Key - Header"].String(), row["Key - Body"].String());
        }
        return;
    }
    auto tip = MakeShared<TomeTip>(row);
    Tips.Set(tip->ID, tip);
    s_lastTipCreated = tip;
    // Codes must be unique in the table; a repeated one stops the load with an exception.
    if (tipCodeDict.Contains(tip->Code))
        throw std::runtime_error(
            fmt::format("the tips {} and {} share the code {}", tipCodeDict.Get(tip->Code), tip->ID, tip->Code));
    tipCodeDict.Set(tip->Code, tip->ID);
}

void TomeTip::CleanUpAfterLoad() {
    // The cached table and the row counter are kept. After a full load, another LoadTips therefore
    // finds the end at once and does not build the tips again.
    dbForLoad = nullptr;
    tipCodeDict.Clear();
    totalEntries = 0;
}

// --- The record ---

void TomeTip::InitFromSaveData(const Shared<SaveData_Tutorial>& data) {
    if (!data)
        return;
    // The saved list replaces the present one whole. An ID that has no tip in the table stays in
    // the list but marks nothing.
    TipsShownBefore = data->m_tipsShownBefore;
    for (const std::string& id : TipsShownBefore) {
        if (const Shared<TomeTip> tip = Tips.Get(id))
            tip->EverViewed = true;
    }
}

Shared<SaveData_Tutorial> TomeTip::GetSaveDataObject() {
    auto record = MakeShared<SaveData_Tutorial>();
    record->m_tipsShownBefore = TipsShownBefore;
    return record;
}

void TomeTip::ResetAllProgress() {
    TipsShownBefore.clear();
    for (const auto& [id, tip] : Tips)
        tip->ClearProgress();
    HideShowingTmomTip();
}

// --- Asking for tips ---

bool TomeTip::ShowDialog(const std::string& id) {
    const Shared<TomeTip> tip = Tips.Get(id);
    return tip && tip->Show(nullptr);
}

bool TomeTip::ShowDialog(const Shared<MatchObjectDefinition>& def) {
    return ShowGameTip(def);
}

bool TomeTip::ShowGameTip(const std::string& tipID) {
    return ShowDialog(tipID);
}

bool TomeTip::ShowGameTip(GameTipTypeID tip, const Shared<MatchObjectDefinition>& def) {
    const Shared<TomeTip> found = GetTip(tip);
    return found && found->Show(def);
}

bool TomeTip::ShowGameTip(const Shared<MatchObjectDefinition>& def) {
    const Shared<TomeTip> tip = def ? Tips.Get(def->Selected_GameTip) : nullptr;
    return tip && tip->Show(def);
}

bool TomeTip::EverShown(GameTipTypeID tip) {
    // Saved IDs are compared with the enumerator's name, so the two must be spelled alike. A tip
    // missing from the table counts as never shown.
    return GetTip(tip) && engine::Contains(TipsShownBefore, EnumName(tip));
}

bool TomeTip::IsCanShowGameTip(GameTipTypeID tip) {
    const Shared<TomeTip> found = GetTip(tip);
    return found && found->IsCanShow();
}

void TomeTip::SetGuideControl(const std::string& id) {
    if (const Shared<TomeTip> tip = Tips.Get(id))
        tip->IsGuideControlTip = true;
}

bool TomeTip::AnyTutorialShowing() {
    const auto dialog = Dialog();
    return dialog && dialog->IsShowing();
}

void TomeTip::HideShowingTmomTip() {
    if (AnyTutorialShowing())
        Dialog()->Hide();
}

// These are the tests that Show makes, without showing or postponing anything; a change to one
// belongs in both. A guide-controlled tip passes them all, the once-only rule included.
bool TomeTip::IsCanShow() const {
    if (IsGuideControlTip)
        return true;
    if (OnlyOnce && engine::Contains(TipsShownBefore, ID))
        return false;
    if (Game::InLevelOrHome() && AnyTutorialShowing())
        return false;
    return !UISystem::Instance().HasUIShow();
}

bool TomeTip::Show(const Ref<Component_TomeTipObj>& component, bool manual, bool cinematic,
                   const Shared<MatchObjectDefinition>& def) {
    if (!IsGuideControlTip) {
        if (OnlyOnce && engine::Contains(TipsShownBefore, ID))
            return false;
        if (Game::InLevelOrHome() && AnyTutorialShowing())
            return false;
        if (UISystem::Instance().HasUIShow()) {
            // A tip asked for by code waits for the panels; one from a tapped board object is dropped.
            if (!component) {
                // The action holds a shared reference, so the tip lives until it runs, and it goes
                // through all of Show's tests again. The present call still returns false, which
                // can therefore mean "later" as well as "no".
                UISystem::Instance().TryShowTipActionWithoutUI(false, [self = Share(this), manual, cinematic, def] {
                    self->Show(nullptr, manual, cinematic, def);
                });
            }
            return false;
        }
    }
    // Kept until the last page, when Advance reports back to this object. A tip asked for by code
    // stores null and so replaces an earlier source.
    s_mostRecentTomeTipObjectComponent = component;
    DialogComplete = false;
    GoToPage(1);
    // Elsewhere the page is set and the sound plays, but no dialog is filled, and the result is
    // still true.
    if (Game::InLevelOrHome())
        FillDialog(def);
    PlayOpeningSound();
    return true;
}

// Makes none of Show's tests, not even the once-only one. TryShowWaitTips looks for open panels
// itself before it calls this.
void TomeTip::ShowDirect() {
    DialogComplete = false;
    GoToPage(1);
    if (Game::InLevelOrHome())
        FillDialog(nullptr);
    PlayOpeningSound();
}

// Page 1 always opens under page 1's header, whatever header the last showing ended on.
void TomeTip::GoToPage(int pageNumber) {
    if (pageNumber == 1) {
        m_locKey_header = m_locKeyHeader;
        CurrentStep =
            Steps ? Steps->front()
                  : TomeTipStep(m_speakerPrefab, m_focalObjectPrefab, m_arrowID, m_locKeyHeader, m_locKeytext, 1);
        return;
    }
    // Page 3 is read from index 2. Steps must exist here, which holds because Advance comes this
    // way only when it is not on the last page.
    CurrentStep = Steps->at(pageNumber - 1);
    // A page without a header keeps the one before it: if page 2 has none, page 1's stays up.
    if (!CurrentStep.m_locKey_header.empty())
        m_locKey_header = CurrentStep.m_locKey_header;
}

void TomeTip::FillDialog(const Shared<MatchObjectDefinition>& def) {
    const auto dialog = Dialog();
    if (!dialog)
        return;
    // The dialog gets its contents before it starts to fade in.
    dialog->SetData(Share(this), def);
    dialog->FadeIn();
}

// --- Paging ---

void TomeTip::Advance() {
    if (OnLastPage()) {
        DialogComplete = true;
        EverViewed = true;
        if (Game::Instance() && Game::Instance()->CurrentLevel)
            Game::Instance()->CurrentLevel->TomeTipFinishedShowing();
        // The tip is on record before its source object is told, and before an automatic win
        // changes the level's state.
        SaveCompletedState();
        // The member is emptied before the calls, so a source that opens another tip from them
        // does not have its new entry wiped afterwards.
        if (const Ref<Component_TomeTipObj> source = std::exchange(s_mostRecentTomeTipObjectComponent, nullptr)) {
            source->UpdateQuestionMarkAndEffectsState();
            source->CompletedTheTip();
        }
        if (AutoWin && Game::Instance() && Game::Instance()->CurrentLevel)
            Game::Instance()->CurrentLevel->SetState(LevelStateID::Complete);
        // Guide control lasts for one full showing; after that the usual tests apply again.
        IsGuideControlTip = false;
    } else {
        GoToPage(CurrentStep.PageNumber + 1);
    }
    PlayPageFlip();
}

void TomeTip::GoBackOnePage() {
    if (CurrentStep.PageNumber <= 1)
        return;
    // From page 3 this reads index 1, which is page 2. Page 1 has returned already, so the index
    // is never negative.
    CurrentStep = Steps->at(CurrentStep.PageNumber - 2);
    if (!CurrentStep.m_locKey_header.empty())
        m_locKey_header = CurrentStep.m_locKey_header;
    PlayPageFlip();
}

void TomeTip::SaveCompletedState() {
    // Finishing a tip again neither repeats its ID in the list nor writes another save.
    if (engine::Contains(TipsShownBefore, ID))
        return;
    TipsShownBefore.push_back(ID);
    QzSaveLoad::SaveTutorial(GetSaveDataObject(), true);
}

void TomeTip::TomeTipFinishedShowing() {
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (!level || level->IsAHomeArea || level->LevelID != "Level_1_3" || ID != EnumName(GameTipTypeID::Tip_DoubleTap))
        return;
    ShowDoubleTapArrowOnFlower();
}

void TomeTip::ShowDoubleTapArrowOnFlower() {
    // The first name is tried on all its objects before the second, and the search ends at the
    // first object that takes the arrow.
    for (const char* flower : {"Dreamflower_4", "Dreamflower_3"}) {
        const DrawnObjects* objects = DrawnObject::GetDefObject(flower);
        if (!objects)
            continue;
        for (const Ref<DrawnObject>& obj : *objects) {
            if (obj && obj->TryAddDoubleTapArrow())
                return;
        }
    }
}

// --- Waiting ---

void TomeTip::AddWaitShowQueue(const std::string& name, std::function<void()> action) {
    waitQueue.push_back(name);
    // A name may be queued twice, but the action stored first is kept until it has run, and a
    // later one is ignored.
    if (action && !waitQueueAction.Contains(name))
        waitQueueAction.Set(name, std::move(action));
    TryShowWaitTips();
}

void TomeTip::TryShowWaitTips() {
    const UISystem& ui = UISystem::Instance();
    const auto dialog = Dialog();
    // The queue is left as it is, so the tips wait for the next call.
    if (ui.HasUIShow() || ui.HasUIInStack() || (dialog && dialog->Object()->IsActive()))
        return;
    if (waitQueue.empty())
        return;
    // Copied, because pop_front destroys the entry. The other names wait for further calls.
    const std::string name = waitQueue.front();
    waitQueue.pop_front();
    if (const Shared<TomeTip> tip = Tips.Get(name))
        tip->ShowDirect();
    // The action runs even if no tip has this name.
    if (const auto* action = waitQueueAction.Find(name)) {
        const std::function<void()> run = *action;
        // Removed before it runs, so the action can queue the same name with a new action.
        waitQueueAction.Remove(name);
        run();
    }
}

void TomeTip::CLear() {
    if (AnyTutorialShowing())
        Dialog()->EndNow();
    // Emptied as well, so that no name already waiting opens later.
    waitQueue.clear();
}
