/*
 * Lets the player choose a camp name, a portrait and a frame, and sends the three together when
 * the panel is closed. Showing the panel starts a refresh, which waits for an earlier one to end
 * and then fills the two sets of choices from pools. A clicked choice hands its key to the panel,
 * which moves the check and keeps the key until closing. Hiding gives the items back and raises
 * `m_showing`, by which a fill still waiting on the pool learns that it must stop.
 */
#include "social/panels/ui_panel_edit_profile.h"

#include "engine/net/http.h"
#include "engine/net/links.h"
#include "engine/values/random.h"
#include "engine/values/strings.h"
#include "engine/values/utf.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "game/levels/level.h"
#include "game/scenes/global_asset.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/storage/save_utils.h"
#include "services/config/app_config.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_data.h"
#include "social/panels/ui_panel_friends.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

#include <fmt/format.h>

REGISTER_COMPONENT(UI_EditProfile_ProfilePic);
REGISTER_COMPONENT(UI_EditProfile_ProfileFrame);
REGISTER_COMPONENT(UIPanel_EditProfile);

using hud::Show;

namespace {

constexpr auto kPictureItem = "UI_EditProfile_ProfilePic";
constexpr auto kFrameItem = "UI_EditProfile_ProfileFrame";
// Both defaults are the first key of their fill, which is why FillFrames can check the front item
// without a search.
constexpr auto kDefaultPicture = "Profile_picture_1";
constexpr auto kDefaultFrame = "frame1";

// Loads the picture of `address` into `image`; `loaded` hears whether there was one.
engine::AssetHandle LoadPicture(const Ref<Component>& owner, Ref<engine::Image> image, const std::string& address,
                                std::function<void(bool)> loaded) {
    // A null picture and a failed load both reach `loaded` as false, and the image then keeps what
    // it had. The returned handle is the caller's to keep.
    return AssetFetchSystem::Instance().LoadAssetAsync<engine::Picture>(
        address,
        Guard(owner,
              [image, loaded](Shared<engine::Picture> picture) {
                  if (image && picture)
                      image->picture = picture;
                  loaded(picture != nullptr);
              }),
        Guard(owner, [loaded] { loaded(false); }));
}

// Moves the check from the item of `current` to that of `key`, which becomes the current one; false when it is already.
template <class Item>
bool MoveCheck(const std::map<std::string, Ref<Item>>& byKey, std::string& current, const std::string& key) {
    // With `current` at "frame1" and `key` at "frame3", frame1 loses its check and frame3 gets it.
    // A key without an item is passed over, so an empty `current` is fine, and `current` takes the
    // new key even then.
    if (key == current)
        return false;
    if (const auto old = byKey.find(current); old != byKey.end())
        old->second->SetIsActive(false);
    current = key;
    if (const auto chosen = byKey.find(key); chosen != byKey.end())
        chosen->second->SetIsActive(true);
    return true;
}

int PictureCount() {
    // Both the reading ahead and the fill take their count from here, so the pictures read are the
    // ones shown.
    const auto asset = GlobalAsset::Instance();
    return asset ? asset->playerProfileCount : ProfilePictureCount;
}

} // namespace

// --- A choice ---

void UI_EditProfile_Choice::Describe(Fields& fields) {
    fields.Add("btn_Choose", btn_Choose);
    fields.Add("checkMark", checkMark);
}

void UI_EditProfile_Choice::OnCreated() {
    if (btn_Choose)
        btn_Choose->Clicked.Subscribe(this, &UI_EditProfile_Choice::OnPictureClicked);
}

void UI_EditProfile_Choice::Take(const std::string& key, const char* fallback, Clicked callback) {
    m_onClicked = std::move(callback);
    // Set before a load starts, since the items build their address from it and compare late
    // answers with it.
    _pictureUrl = key.empty() ? fallback : key;
    m_pictureHandle.Release();
}

void UI_EditProfile_Choice::SetIsActive(bool active) {
    Show(checkMark, active);
}

void UI_EditProfile_Choice::OnPictureClicked() {
    if (!m_onClicked)
        return;
    // The item checks only itself. Taking the check off the earlier choice is the panel's part, as
    // an item doesn't know its neighbours.
    SetIsActive(true);
    m_onClicked(_pictureUrl);
}

// --- A picture ---

void UI_EditProfile_ProfilePic::Describe(Fields& fields) {
    UI_EditProfile_Choice::Describe(fields);
    fields.Add("ProfilePicture", ProfilePicture);
    fields.Add("Highlight", Highlight);
    fields.Add("FbFrame", FbFrame);
    fields.Add("BgObject", BgObject);
}

void UI_EditProfile_ProfilePic::Init(const std::string& key, Clicked callback) {
    Show(BgObject, false);
    Take(key, kDefaultPicture, std::move(callback));
    // An item used again may still be waiting for its earlier key; left set, the flag would start
    // a download before this key's load has answered.
    _waitingToLoadPicture = false;
    // The frame stands in for the picture until it arrives, which may be at once or frames later.
    Show(FbFrame, true);
    _profilePicHandle = LoadPicture(this, ProfilePicture, _pictureUrl, [this, key = _pictureUrl](bool had) {
        if (key != _pictureUrl)
            return;
        if (had)
            Show(BgObject, true);
        // A failed load hands over to Update, which tries a download instead.
        _waitingToLoadPicture = !had;
        Show(FbFrame, !had);
    });
}

void UI_EditProfile_ProfilePic::Update() {
    if (!_waitingToLoadPicture || !Object()->IsActiveInHierarchy())
        return;
    // Dropped before the routine starts, so one failed load leads to one download and not to
    // another in each frame.
    _waitingToLoadPicture = false;
    StartRoutine(DownloadPicture(_pictureUrl));
}

// Only a web address is asked for: a key that is none fails here as a failed download does, and leaves the picture
// empty.
Routine UI_EditProfile_ProfilePic::DownloadPicture(std::string address) {
    if (!engine::IsWebAddress(address))
        co_return;
    engine::HttpCall call({.url = address});
    // The call lives in the coroutine's own frame, so the reference stays good across the waits.
    co_await WaitUntil([&call] { return call.IsDone(); });
    // `address` is the routine's own copy, while `_pictureUrl` may have moved on during the
    // download; a response for an earlier key is dropped.
    if (address != _pictureUrl || !call.Response().Succeeded())
        co_return;
    if (const Shared<engine::Picture> picture = engine::Picture::Decode(call.Response().body);
        picture && ProfilePicture)
        ProfilePicture->picture = picture;
}

// The highlight goes with the check, whether the panel or a click sets it.
void UI_EditProfile_ProfilePic::SetIsActive(bool active) {
    Show(Highlight, active);
    UI_EditProfile_Choice::SetIsActive(active);
}

// --- A frame ---

void UI_EditProfile_ProfileFrame::Describe(Fields& fields) {
    UI_EditProfile_Choice::Describe(fields);
    fields.Add("ProfileFrame", ProfileFrame);
    fields.Add("_profileLock", _profileLock);
}

// A frame is locked when three things hold: it has an entry in the locker table, the gold pass
// isn't paid, and the value saved under that entry isn't 1. A value never saved reads as 0, so
// such a frame starts locked, while a frame without an entry is free to all.
bool UI_EditProfile_ProfileFrame::IsFrameLocked(const std::string& key) {
    const std::string* entry = Fernhollow::Config::PROFILE_LOCKER_KEYS.Find(key);
    if (!entry)
        return false;
    if (BattlePassActivity::Instance().IsPayGoldPass())
        return false;
    return SaveUtils::GetInt(*entry, 0) != 1;
}

void UI_EditProfile_ProfileFrame::Init(const std::string& key, Clicked callback) {
    Take(key, kDefaultFrame, std::move(callback));
    // Asked after Take, so that an empty key is judged as the default frame. The click goes by
    // this stored answer and doesn't ask again.
    profileLocked = IsFrameLocked(_pictureUrl);
    Show(_profileLock, profileLocked);
    // The key "frame2" becomes the address "profile_frame2", the same that RowsToShow reads ahead.
    _profileFrameHandle = LoadPicture(this, ProfileFrame, "profile_" + _pictureUrl, [](bool) {});
}

void UI_EditProfile_ProfileFrame::OnPictureClicked() {
    if (profileLocked) {
        // The gold pass unlocks it, which a season that is over no longer sells.
        if (!BattlePassActivity::Instance().SeasonOver())
            UISystem::Instance().OpenUIPanel("UIPanel_BattlePassPurchase", UIShowLayer::Popup);
        // A locked frame never reaches the base's click, so it gets no check and the panel doesn't
        // hear of it.
        return;
    }
    UI_EditProfile_Choice::OnPictureClicked();
}

// --- The panel ---

void UIPanel_EditProfile::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("t_InputName", t_InputName);
    fields.Add("profileItemLayout", profileItemLayout);
    fields.Add("profileFrameLayout", profileFrameLayout);
}

void UIPanel_EditProfile::OnInitUI() {
    UIPanelBase::OnInitUI();
    // The close button and the name field are used without a test here and later, so the template
    // must bind both.
    btn_Close->Clicked.Subscribe(this, &UIPanel_EditProfile::OnExitClicked);
    t_InputName->Changed.Subscribe(this, [this](const std::string&) { OnCampNameInputChange(); });
}

Routine UIPanel_EditProfile::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    co_await OnRefresh();
}

// The pictures and frames to choose from come from their pools a frame each once the panel shows: theirs are read with
// the panel's own.
void UIPanel_EditProfile::RowsToShow(pictures_ahead::Rows& rows) {
    rows.Template(kPictureItem);
    rows.Template(kFrameItem);
    // These addresses must stay the same as those the items load, or the reading ahead serves
    // nothing.
    for (int j = 1; j <= PictureCount(); ++j)
        rows.Picture("Profile_picture_" + std::to_string(j));
    for (int j = 1; j <= Fernhollow::Config::PLAYER_PROFILE_FRAME_COUNT; ++j)
        rows.Picture("profile_frame" + std::to_string(j));
}

Routine UIPanel_EditProfile::OnHideUI() {
    // The items go back only after the base has finished hiding, so they aren't pulled out of a
    // panel still closing.
    co_await UIPanelBase::OnHideUI();
    ReturnItems();
}

Task<> UIPanel_EditProfile::OnRefresh() {
    // Two refreshes at once would both add to the same lists. Whoever waits here depends on the
    // flag, so each way out of this method after it is set must clear it.
    while (m_refreshing)
        co_await WaitFrame();
    m_refreshing = true;
    const auto friends = QzServices::GetFriendService();
    // Held as a Shared, so the player's frame can still be read after the pictures' fill has
    // waited.
    const Shared<QzUserModel::Player> player = friends ? friends->GetMyUserModel() : nullptr;
    if (!player) {
        m_refreshing = false;
        co_return;
    }
    user = player;
    const bool profileSet = friends->HasCampProfileBeenSet();

    t_InputName->characterLimit = kNameLimit;
    std::string name = player->CampName();
    // A player without a camp name is offered the default with a number, such as #4821. It stands
    // only in the field until the panel is closed, and another refresh draws a new number.
    if (name.empty())
        name = fmt::format("{0} #{1}", ScriptLocalization::Get("Script/Setting_Edit_Profile_Default_Name"),
                           engine::Random::Range(1000, 10000));
    t_InputName->SetText(name);

    // The panel may be hidden while the pool makes its items; then the fill stops, and so does the refresh.
    const int showing = m_showing;
    co_await FillPictures(PictureCount(), player->ProfilePicUrl);
    Show(btn_Close->Object(), profileSet);
    // FillPictures doesn't report that it stopped, so the number is compared here; otherwise the
    // frames would be taken for a hidden panel.
    if (showing == m_showing)
        co_await FillFrames(player->QuillmarkId);
    m_refreshing = false;
}

// Takes an item for each of the keys `prefix` 1 to `count` into `layout`, using the items of an earlier fill again, and
// checks the one of `marked`. Stops, giving false, once the panel was hidden meanwhile or the pool has no item.
template <class Item>
Task<bool> UIPanel_EditProfile::FillChoices(std::string pool, Ref<SceneObject> layout, Items<Item> items,
                                            ItemsByKey<Item> byKey, std::string prefix, int count, std::string marked,
                                            Chosen chosen) {
    (this->*byKey).clear();
    const int showing = m_showing;
    for (int j = 1; j <= count; ++j) {
        const std::string key = prefix + std::to_string(j);
        // With four items held and a count of six, the first four turns only set those items again
        // and don't wait; the last two each take one from the pool.
        if (static_cast<int>((this->*items).size()) < j) {
            const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(pool, layout);
            // An item that arrives after the hiding is in no list yet, so ReturnItems couldn't
            // give it back; this does.
            if (object && showing != m_showing)
                UIPoolManager::Instance()->UnSpawn(pool, object);
            const auto item = object ? object->GetComponent<Item>() : nullptr;
            if (!item || showing != m_showing)
                co_return false;
            object->SetSiblingIndex(j);
            (this->*items).push_back(item);
        }
        // A reference into the vector, good for this turn because nothing is added or awaited
        // after it.
        const Ref<Item>& item = (this->*items).at(j - 1);
        (this->*byKey)[key] = item;
        item->Init(key, Bind(this, chosen));
        // Set on items used again too, since they may still carry the check of an earlier fill. An
        // empty `marked` checks none, which FillPictures uses to choose for itself afterwards.
        item->SetIsActive(key == marked);
    }
    co_return true;
}

Task<> UIPanel_EditProfile::FillPictures(int count, std::string selected) {
    // FillChoices adds items but never removes any: with eight held and five wanted, three would
    // stay in sight. So a changed count gives them all back first.
    if (!ProfilePicsList.empty() && static_cast<int>(ProfilePicsList.size()) != count)
        UIPoolManager::Instance()->UnSpawnAll(kPictureItem, ProfilePicsList);
    if (!co_await FillChoices<UI_EditProfile_ProfilePic>(
            kPictureItem, profileItemLayout, &UIPanel_EditProfile::ProfilePicsList,
            &UIPanel_EditProfile::urlToPictureDictionary, "Profile_picture_", count, "",
            &UIPanel_EditProfile::OnProfilePicChanged))
        co_return;
    // A saved key that has no item, such as an empty one or a number above the count, falls back
    // to the first picture.
    const std::string chosen = urlToPictureDictionary.contains(selected) ? selected : kDefaultPicture;
    if (const auto found = urlToPictureDictionary.find(chosen); found != urlToPictureDictionary.end())
        found->second->SetIsActive(true);
    // Both start out equal. Clicks then move `_pictureUrl`, while the original stays for the exit
    // to put back.
    _pictureUrl = _originalPictureUrl = chosen;
}

// The frames are used again like the pictures: a refresh makes no more than the six.
Task<> UIPanel_EditProfile::FillFrames(std::string selected) {
    // Emptied so that the test below can tell whether the saved frame was found.
    _profileFrameUrl.clear();
    const bool filled = co_await FillChoices<UI_EditProfile_ProfileFrame>(
        kFrameItem, profileFrameLayout, &UIPanel_EditProfile::ProfileFrameList,
        &UIPanel_EditProfile::urlToFrameDictionary, "frame", Fernhollow::Config::PLAYER_PROFILE_FRAME_COUNT, selected,
        &UIPanel_EditProfile::OnProfileFrameChanged);
    // This comes before the test of `filled`, so that when the pool runs out the saved frame still
    // counts if its item was made. After a hiding the map is empty and nothing is taken.
    if (urlToFrameDictionary.contains(selected))
        _profileFrameUrl = _originalFrameUrl = selected;
    if (!filled)
        co_return;
    if (_profileFrameUrl.empty()) {
        _profileFrameUrl = _originalFrameUrl = kDefaultFrame;
        if (!ProfileFrameList.empty())
            ProfileFrameList.front()->SetIsActive(true);
    }
}

void UIPanel_EditProfile::ReturnItems() {
    // A fill that wakes after this finds its copy of the number outdated and stops.
    ++m_showing;
    UIPoolManager::Instance()->UnSpawnAll(kPictureItem, ProfilePicsList);
    UIPoolManager::Instance()->UnSpawnAll(kFrameItem, ProfileFrameList);
    // The maps point at the items just given back, so they are emptied too; a check moved through
    // them would reach items no longer the panel's.
    urlToPictureDictionary.clear();
    urlToFrameDictionary.clear();
}

void UIPanel_EditProfile::OnCampNameInputChange() {
    AudioManager::Instance()->Play(AudioManager::SFX_Friend_TextEntryCharacter);
}

void UIPanel_EditProfile::OnProfilePicChanged(const std::string& key) {
    // A click on the current portrait ends here, without sound or a change to the HUD.
    if (!MoveCheck(urlToPictureDictionary, _pictureUrl, key))
        return;
    AudioManager::Instance()->Play(AudioManager::SFX_Friend_Profile_SelectPortrait);
    // The HUD shows the portrait as a preview, before anything is saved.
    if (const auto hud = CommonUISystem::Instance())
        hud->SetProFilePicUrl(key);
}

void UIPanel_EditProfile::OnProfileFrameChanged(const std::string& key) {
    // A frame has no preview; the moved key waits for the exit.
    MoveCheck(urlToFrameDictionary, _profileFrameUrl, key);
}

bool UIPanel_EditProfile::IsValidCampName(const std::string& name) {
    if (name.empty())
        return false;
    // Goes by whole characters and not bytes, so an accented letter of two bytes is judged as one
    // letter.
    for (const char32_t character : engine::ToUtf32(name)) {
        if (!engine::IsLetter(character) && !engine::IsDigit(character) && !engine::IsPunctuation(character) &&
            !engine::IsWhiteSpace(character))
            return false;
    }
    return !name.starts_with("www.") && !engine::Contains(name, "://") && !name.ends_with(".com");
}

int UIPanel_EditProfile::GetCampScore() {
    return Level::TryGetCampHighScore();
}

void UIPanel_EditProfile::OnExitClicked() {
    // A second click while the panel hides would send the profile twice.
    if (IsHiding)
        return;
    HideSelf();
    // Ends the preview: the HUD returns to the portrait that the panel opened with, whether or not
    // a save follows.
    if (const auto hud = CommonUISystem::Instance())
        hud->SetProFilePicUrl(_originalPictureUrl);
    // Trims the ends, then drops line breaks inside without putting a space: " Pine\nHill "
    // becomes "PineHill".
    const std::string name = engine::Replace(engine::Trim(t_InputName->GetText()), "\n", "");
    // The panel is closing already, so a refused name ends here and the picture and frame aren't
    // sent either.
    if (!IsValidCampName(name))
        return;
    const auto friends = QzServices::GetFriendService();
    const auto failed = [] {
        UISystem::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
            "", Wording::Term("Script/Friend_Generic_Error"), Wording::Term("Script/Button_Okay"), true));
    };
    if (!friends)
        return failed();
    // Hiding clears the items but not the chosen keys, so these still hold the player's choice.
    // Neither callback captures the panel, so the answer can come after it is gone.
    friends->SetProfileInfo(
        name, _pictureUrl, _profileFrameUrl,
        [] {
            AudioManager::Instance()->Play(AudioManager::SFX_Friend_Profile_Save);
            FriendsCloudFunctions::Instance().FriendsSystem_UpdateProfile();
            UIPanel_Friends::OwnProfileChanged();
        },
        failed);
}
