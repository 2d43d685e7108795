// The small panels that lead out of the game or tell the player of the account: rate us, more games, support a
// creator, contact us and the ban.

#include "engine/canvas/ui.h"
#include "engine/rig/rig.h"
#include "events/activity/activity_cross_promotion.h"
#include "platform/assets/remote_texture_system.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/config/platform_settings.h"
#include "settings/text/script_localization.h"
#include "social/panels/ui_panel_inviter.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"

using Qelm::PlatformSdk, Qelm::PlatformSettings;
using Qelm::Activity::CrossPromotion::Activity_CrossPromotion;

// Asks for a rating in the store, or for feedback. A tap outside only closes it.
class UIPanel_RateUs : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("btn_RateUs", btn_RateUs);
        fields.Add("btnFeedback", btnFeedback);
        fields.Add("starAnimation", starAnimation);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        if (_maskCloseBtn)
            _maskCloseBtn->Clicked.Subscribe(this, &UIPanel_RateUs::HideSelf);
        btnFeedback->Clicked.Subscribe(this, [this] {
            PlatformSdk::Instance().OpenUrl(PlatformSettings::Current().feedbackPage);
            HideSelf();
        });
        btn_RateUs->Clicked.Subscribe(this, [this] {
            PlatformSdk::Instance().InAppReview();
            HideSelf();
        });
    }

    Routine OnShowUI() override {
        co_await UIPanelBase::OnShowUI();
        co_await WaitSeconds(0.1f);
        starAnimation->Play("appear2", false, 0);
    }

private:
    Ref<engine::Button> btn_RateUs;
    Ref<engine::Button> btnFeedback;
    Ref<engine::RigGraphic> starAnimation;
};
REGISTER_COMPONENT(UIPanel_RateUs);

// One promoted app: its banner from the web and a button to its store page.
class UI_MoreGame_Banner : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("texture", texture);
        fields.Add("btn", btn);
        fields.Add("label", label);
        fields.Add("comingSoon", comingSoon);
    }

    void OnStarted() override {
        btn->Clicked.Clear();
        btn->Clicked.Subscribe(this,
                               [this] { Activity_CrossPromotion::Instance().GetMoreGameApp(packid, trackLabel); });
        hud::WriteTerm(label, "Script/PlayNow");
    }

    // An empty id hides the button, and the banner says that more games are to come.
    void SetPack(const std::string& packID, const char* track) {
        btn->Object()->SetActive(!packID.empty());
        if (comingSoon)
            comingSoon->Object()->SetActive(packID.empty());
        if (packID.empty())
            return;
        packid = packID;
        trackLabel = track;
        Qelm::Common::RemoteTextureSystem::LoadTextureAsync(
            Activity_CrossPromotion::Instance().GetCrossPromoteBannerUrl(packID),
            Guard(this, [this](const Shared<engine::Picture>& picture) {
                if (!texture)
                    return;
                texture->picture = picture;
                texture->SetNativeSize();
            }));
    }

private:
    Ref<engine::Image> texture;
    Ref<engine::Button> btn;
    Ref<engine::Text> label;
    Ref<engine::Text> comingSoon;
    std::string packid;
    const char* trackLabel = "";
};
REGISTER_COMPONENT(UI_MoreGame_Banner);

// The other apps of the cross promotion, one banner each.
class UIPanel_MoreGame : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("btn_close", btn_close);
        fields.Add("lbl_Title", lbl_Title);
        fields.Add("bannerGrid", bannerGrid);
        fields.Add("bannerTemplete", bannerTemplete);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        btn_close->Clicked.Subscribe(this, &UIPanel_MoreGame::HideSelf);
    }

    Routine OnShowUI() override {
        hud::WriteTerm(lbl_Title, "Script/MoreGames");
        DestroyBanners();
        const auto& config = Activity_CrossPromotion::Instance().ActivityConfig;
        if (config) {
            for (const auto& app : config->CrossPromotionInfos) {
                const Ref<SceneObject> copy = Instantiate(bannerTemplete->Object(), bannerGrid);
                const Ref<UI_MoreGame_Banner> banner = copy->GetComponent<UI_MoreGame_Banner>();
                banner->SetPack(app.Android_ID, "moregame");
                cacheList.push_back(banner);
            }
        }
        bannerTemplete->Object()->SetAsLastSibling();
        bannerTemplete->SetPack("", "");
        return UIPanelBase::OnShowUI();
    }

    Routine OnHideUI() override {
        co_await UIPanelBase::OnHideUI();
        DestroyBanners();
    }

private:
    void DestroyBanners() {
        for (auto banner = cacheList.rbegin(); banner != cacheList.rend(); ++banner) {
            if (*banner)
                Destroy((*banner)->Object());
        }
        cacheList.clear();
    }

    Ref<engine::Button> btn_close;
    Ref<engine::Text> lbl_Title;
    Ref<SceneObject> bannerGrid;
    Ref<UI_MoreGame_Banner> bannerTemplete;
    std::vector<Ref<UI_MoreGame_Banner>> cacheList;
};
REGISTER_COMPONENT(UIPanel_MoreGame);

// The tag of the creator who brought the player: the one tag of whoever invited them, so it is confirmed and kept as
// the referrer panel does a friend's, and shown read-only once one is stored.
class UIPanel_SupportCreator : public UIPanel_Inviter {};
REGISTER_COMPONENT(UIPanel_SupportCreator);

// A button that opens the support forum in the host's web view.
class UI_ContactUs : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Handler("Event_ContactUsTapped", this, &UI_ContactUs::Event_ContactUsTapped);
    }

    void Event_ContactUsTapped() {
        PlatformSdk::Instance().DisplayUrl(ScriptLocalization::Get("Dialogs/Settings_ContactUs"),
                                           PlatformSettings::Current().supportForumPage);
    }
};
REGISTER_COMPONENT(UI_ContactUs);

// Shown when the host reports that the account is banned. It cannot be closed.
class UIPanel_Forbidden : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("titleText", titleText);
        fields.Add("descriptionText", descriptionText);
        fields.Add("contactBtn", contactBtn);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        hud::WriteTerm(titleText, "UI/Title/Forbidden");
        hud::WriteTerm(descriptionText, "UI/Desc/Forbidden");
        contactBtn->Clicked.Subscribe(
            this, [] { PlatformSdk::Instance().OpenFacebookPage(PlatformSettings::Current().facebookPageId); });
    }

private:
    Ref<engine::Text> titleText;
    Ref<engine::Text> descriptionText;
    Ref<engine::Button> contactBtn;
};
REGISTER_COMPONENT(UIPanel_Forbidden);
