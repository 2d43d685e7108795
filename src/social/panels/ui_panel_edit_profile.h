#pragma once

#include "engine/assets/assets.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

#include <functional>

class QzUserModel;

// One choice of the profile, a picture or a frame: its key, its tick, and a press that ticks it and tells the panel.
class UI_EditProfile_Choice : public Component {
public:
    using Clicked = std::function<void(const std::string& key)>;

    void Describe(Fields& fields) override;

    virtual void SetIsActive(bool active);
    virtual void OnPictureClicked();
    const std::string& Key() const { return _pictureUrl; }

protected:
    // Each kind of choice keeps the callback of the panel's fill and its picture's handle in fields of its own.
    UI_EditProfile_Choice(Clicked& onClicked, engine::AssetHandle& pictureHandle)
        : m_onClicked(onClicked), m_pictureHandle(pictureHandle) {}

    // Takes the key, `fallback` for an empty one, and the callback of the panel's fill.
    void Take(const std::string& key, const char* fallback, Clicked callback);

    Ref<engine::Button> btn_Choose;
    Ref<SceneObject> checkMark;
    std::string _pictureUrl;

private:
    // The button is wired once: a choice used again by another fill still tells the panel once a press.
    void OnCreated() override;
    void OnDestroyed() override { m_pictureHandle.Release(); }

    Clicked& m_onClicked;
    engine::AssetHandle& m_pictureHandle;
};

// One profile picture to choose: "Profile_picture_N".
class UI_EditProfile_ProfilePic : public UI_EditProfile_Choice {
public:
    UI_EditProfile_ProfilePic() : UI_EditProfile_Choice(_onProfilePicClicked, _profilePicHandle) {}
    void Describe(Fields& fields) override;

    // Loads the key's picture; an empty key is the default one.
    void Init(const std::string& key, Clicked callback);
    void SetIsActive(bool active) override;

private:
    Ref<engine::Image> ProfilePicture;
    Ref<SceneObject> Highlight;
    // Stands in the picture's place while it has none.
    Ref<SceneObject> FbFrame;
    Ref<SceneObject> BgObject;
    // The picture could not be loaded: the key is not one of the game's pictures.
    bool _waitingToLoadPicture = false;
    Clicked _onProfilePicClicked;
    engine::AssetHandle _profilePicHandle;

    // A picture that is not one of the game's is fetched from the web, once, as soon as the item is shown.
    void Update() override;
    Routine DownloadPicture(std::string address);
};

// One picture frame to choose: "frame1" to "frame6". Some are locked until the battle pass unlocks them.
class UI_EditProfile_ProfileFrame : public UI_EditProfile_Choice {
public:
    UI_EditProfile_ProfileFrame() : UI_EditProfile_Choice(_onProfileFrameClicked, _profileFrameHandle) {}
    void Describe(Fields& fields) override;

    void Init(const std::string& key, Clicked callback);
    // A locked frame offers the gold pass instead.
    void OnPictureClicked() override;
    bool IsLocked() const { return profileLocked; }

    // A frame listed among the locked ones is locked unless its store entry is 1 or the gold pass is bought.
    static bool IsFrameLocked(const std::string& key);

private:
    Ref<engine::Image> ProfileFrame;
    Ref<SceneObject> _profileLock;
    bool profileLocked = false;
    Clicked _onProfileFrameClicked;
    engine::AssetHandle _profileFrameHandle;
};

// Where the player chooses the camp name, the picture and the frame that friends see. Leaving stores a valid name
// with the choices and tells the friends; an invalid one leaves the profile as it was.
class UIPanel_EditProfile : public UIPanelBase {
public:
    static constexpr auto kPanelName = "UIPanel_EditProfile";
    static constexpr int kNameLimit = 16;

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;
    Routine OnHideUI() override;

    // Fills the panel from the player's own user model; the items of an earlier fill are used again.
    Task<> OnRefresh();
    void OnCampNameInputChange();
    void OnProfilePicChanged(const std::string& key);
    void OnProfileFrameChanged(const std::string& key);
    void OnExitClicked();
    void OnBtnUploadPhotoClicked() {}

    // Not empty; letters, digits, punctuation and white space only; no web address ("www." at the start, "://"
    // anywhere, ".com" at the end, as written).
    static bool IsValidCampName(const std::string& name);
    // The camp's points: the current level's in a home area, else the home's saved running score, else 0.
    static int GetCampScore();

    const std::vector<Ref<UI_EditProfile_ProfilePic>>& Pictures() const { return ProfilePicsList; }
    const std::vector<Ref<UI_EditProfile_ProfileFrame>>& Frames() const { return ProfileFrameList; }
    const std::string& ChosenPicture() const { return _pictureUrl; }
    const std::string& ChosenFrame() const { return _profileFrameUrl; }

private:
    using Chosen = void (UIPanel_EditProfile::*)(const std::string& key);
    template <class Item>
    using Items = std::vector<Ref<Item>> UIPanel_EditProfile::*;
    template <class Item>
    using ItemsByKey = std::map<std::string, Ref<Item>> UIPanel_EditProfile::*;
    template <class Item>
    Task<bool> FillChoices(std::string pool, Ref<SceneObject> layout, Items<Item> items, ItemsByKey<Item> byKey,
                           std::string prefix, int count, std::string marked, Chosen chosen);
    Task<> FillPictures(int count, std::string selected);
    Task<> FillFrames(std::string selected);
    // Returns the items to their pools, so that the next showing takes them again.
    void ReturnItems();

    Ref<engine::Button> btn_Close;
    Ref<engine::InputField> t_InputName;
    Ref<SceneObject> profileItemLayout;
    Ref<SceneObject> profileFrameLayout;
    std::vector<Ref<UI_EditProfile_ProfilePic>> ProfilePicsList;
    std::vector<Ref<UI_EditProfile_ProfileFrame>> ProfileFrameList;
    std::map<std::string, Ref<UI_EditProfile_ProfilePic>> urlToPictureDictionary;
    std::map<std::string, Ref<UI_EditProfile_ProfileFrame>> urlToFrameDictionary;
    std::string _originalPictureUrl, _pictureUrl;
    std::string _originalFrameUrl, _profileFrameUrl;
    Shared<QzUserModel> user;
    // A refresh that starts while one waits for the pool waits its turn, so that two never fill the same lists.
    bool m_refreshing = false;
    // Counts the times the items were let go, so that a fill that was waiting for the pool knows it is too late.
    int m_showing = 0;
};
