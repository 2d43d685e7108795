// The panels behind the requests of common_popups.h. Once one is on its way out, its buttons do nothing more.

#include "economy/shops/ui_panel_premium_land_info.h"
#include "engine/canvas/ui.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using engine::Ease, engine::Image, engine::Text, engine::Tweens;

// Shows one main button, either with a plain label or with a currency icon and a price. The main
// button and the ways to close it all end in Answer, which differs only in the callback it is
// given.
class UIPanel_CommonPopupSmall : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("titleLabel", titleLabel);
        fields.Add("bodyLabel", bodyLabel);
        fields.Add("mainBtnImg", mainBtnImg);
        fields.Add("simpleLabel", simpleLabel);
        fields.Add("currencyContainer", currencyContainer);
        fields.Add("currencyDrawnObjectIcon", currencyDrawnObjectIcon);
        fields.Add("currencyCountLabel", currencyCountLabel);
        fields.Handler("ClickMainBtn", this, &UIPanel_CommonPopupSmall::ClickMainBtn);
        fields.Handler("ClickCloseBtn", this, &UIPanel_CommonPopupSmall::ClickCloseBtn);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        // Clearing first drops whatever was subscribed to the backdrop before, so that a tap on it
        // does the same as the close button and the cancel callback is not bypassed.
        _maskCloseBtn->Clicked.Clear();
        _maskCloseBtn->Clicked.Subscribe(this, &UIPanel_CommonPopupSmall::ClickCloseBtn);
    }

    Routine OnShowUI() override {
        // The content is filled in before the base class starts to show the panel. If the data is
        // of another type, the panel keeps the content it has.
        if (const auto def = DataAs<UIPanelData_CommonPopupSmall>())
            InitFromDefinition(*def);
        return UIPanelBase::OnShowUI();
    }

private:
    // The styles that the button has a background for, in the order of `mainBtnImg`.
    static constexpr std::array kLooks{UIBtnType::Green, UIBtnType::Red, UIBtnType::Blue, UIBtnType::Grey};

    // Reduces a style to one of the four looks. The range checks rely on the enum listing each
    // colour's plain, big and small styles side by side, with the plain one first and the small
    // one last: Blue_Big falls between Blue and Blue_Small and becomes Blue. What matches no
    // check, such as Green_Big or Gold, becomes Green. Reordering the enum would change the
    // results here.
    static UIBtnType LookOf(UIBtnType style) {
        if (style >= UIBtnType::Blue && style <= UIBtnType::Blue_Small)
            return UIBtnType::Blue;
        if (style >= UIBtnType::Red && style <= UIBtnType::Red_Small)
            return UIBtnType::Red;
        return style == UIBtnType::Grey ? UIBtnType::Grey : UIBtnType::Green;
    }

    // Copies the callbacks out of the request, so the later clicks need only the panel's own
    // fields. The price and the plain label are each switched on or off explicitly, so neither is
    // left over from an earlier showing.
    void InitFromDefinition(const UIPanelData_CommonPopupSmall& def) {
        hud::Write(titleLabel, def.titleStr);
        hud::Write(bodyLabel, def.bodyStr);
        OKCallback = def.OKCallback;
        cancelCallback = def.cancelCallback;
        manualClosePanel = def.manualClosePanel;

        currencyContainer->SetActive(def.isCurrency);
        simpleLabel->Object()->SetActive(!def.isCurrency);
        if (def.isCurrency)
            ShowCurrencyIcon(UIGlobal::GetCurrencyPrefabByCurrencyID(def.currencyID));

        const UIBtnType look = LookOf(def.uiBtnType);
        // Exactly one background stays active: for Red that is index 1, and the other three go
        // off. The template has to list at least four images in the order of kLooks, since at()
        // throws when the list is shorter.
        for (size_t i = 0; i < kLooks.size(); ++i)
            mainBtnImg.at(i)->Object()->SetActive(kLooks[i] == look);
        // Only the label that is visible gets the text. Its outline follows the reduced look, not
        // the requested style, so it matches the background chosen above.
        const Ref<Text> label = def.isCurrency ? currencyCountLabel : simpleLabel;
        hud::Write(label, def.btnTxt);
        label->outlineColor = UIGlobal::GetUIBtnLabelEffectColor(look);
    }

    // A currency without a prefab name hides the icon and leaves the price text alone in its
    // container.
    void ShowCurrencyIcon(const std::string& icon) const {
        currencyDrawnObjectIcon->Object()->SetActive(!icon.empty());
        if (!icon.empty())
            DrawnObject::CreateIcon_ForUI(icon, currencyDrawnObjectIcon, false);
    }

    void ClickMainBtn() { Answer(OKCallback); }
    void ClickCloseBtn() { Answer(cancelCallback); }

    // The callback runs while the panel is still open, and the panel closes afterwards unless the
    // request asked to close it by hand. In that case the buttons stay live until something hides
    // the panel, so a callback can run more than once.
    void Answer(const UIAction& callback) {
        if (IsHiding)
            return;
        RunIfSet(callback);
        if (!manualClosePanel)
            HideSelf();
    }

    Ref<Text> titleLabel;
    Ref<Text> bodyLabel;
    std::vector<Ref<Image>> mainBtnImg;
    Ref<Text> simpleLabel;
    Ref<SceneObject> currencyContainer;
    Ref<Component_Overlay_DrawnObjectIcon> currencyDrawnObjectIcon;
    Ref<Text> currencyCountLabel;

    UIAction OKCallback;
    UIAction cancelCallback;
    bool manualClosePanel = false;
};

// Asks the player to choose between two buttons, with a close button as a third way out. Unlike
// the small popup it does not rewire the backdrop, and it has no option to stay open.
class UIPanel_CommonPopupDoubleBtn : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("titleLabel", titleLabel);
        fields.Add("bodyLabel", bodyLabel);
        fields.Add("btnLeftLabel", btnLeftLabel);
        fields.Add("btnRightLabel", btnRightLabel);
        fields.Add("btnClose", btnClose);
        fields.Handler("ClickBtnLeft", this, &UIPanel_CommonPopupDoubleBtn::ClickBtnLeft);
        fields.Handler("ClickBtnRight", this, &UIPanel_CommonPopupDoubleBtn::ClickBtnRight);
        fields.Handler("ClickCloseBtn", this, &UIPanel_CommonPopupDoubleBtn::ClickCloseBtn);
    }

    Routine OnShowUI() override {
        if (const auto def = DataAs<UIPanelData_CommonPopupDoubleBtn>())
            InitFromDefinition(*def);
        return UIPanelBase::OnShowUI();
    }

private:
    void InitFromDefinition(const UIPanelData_CommonPopupDoubleBtn& def) {
        hud::Write(titleLabel, def.titleStr);
        hud::Write(bodyLabel, def.bodyStr);
        hud::Write(btnLeftLabel, def.btnLeftTxt);
        hud::Write(btnRightLabel, def.btnRightTxt);
        btnLeftCallback = def.btnLeftCallback;
        btnRightCallback = def.btnRightCallback;
        closeCallback = def.closeCallback;
        if (def.showCloseBtn)
            btnClose->SetActive(false);
    }

    void ClickBtnLeft() { Answer(btnLeftCallback); }
    void ClickBtnRight() { Answer(btnRightCallback); }
    void ClickCloseBtn() { Answer(closeCallback); }

    // Whichever button is pressed, its callback runs first and the panel then closes. An empty
    // callback just closes it.
    void Answer(const UIAction& callback) {
        if (IsHiding)
            return;
        RunIfSet(callback);
        HideSelf();
    }

    Ref<Text> titleLabel;
    Ref<Text> bodyLabel;
    Ref<Text> btnLeftLabel;
    Ref<Text> btnRightLabel;
    Ref<SceneObject> btnClose;

    UIAction btnLeftCallback;
    UIAction btnRightCallback;
    UIAction closeCallback;
};

// Tells the player that there is no space, with a short pop of the card, and leads on to the land
// named in the request.
class UIPanel_NotEnough_Space : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("tipCardRect", tipCardRect);
        fields.Add("btnBuyPremium", btnBuyPremium);
        fields.Handler("HideUI", this, &UIPanel_NotEnough_Space::HideUI);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        // Gives the card its resting scale, from which the pop in OnShowUI starts and to which it
        // returns.
        tipCardRect->SetLocalScale(Vector3(1));
    }

    Routine OnShowUI() override {
        // The card grows to 1.06 in 0.15 s and settles back to 1 in 0.2 s, so the pop takes 0.35
        // s. It is not awaited, so the base class's showing does not wait for it; the sound below
        // does wait for that showing to finish.
        Tweens::Sequence(tipCardRect)
            .Append(Tweens::Scale(tipCardRect, 1.06f, 0.15f).SetEase(Ease::OutQuad))
            .Append(Tweens::Scale(tipCardRect, 1, 0.2f).SetEase(Ease::OutBack));
        co_await UIPanelBase::OnShowUI();
        AudioManager::Instance()->Play(AudioManager::SFX_AwesomeActivityDialog);
    }

private:
    // Makes way for the offer of land.
    void HideUI() {
        const auto data = DataAs<UIPanelData_NotEnough_Space>();
        if (!data)
            return;
        // The offer is opened from the function handed to the hide call, not straight after it.
        // The land's id is copied into that function, so it does not depend on this panel or its
        // data still being there.
        UISystem::Instance().HideUI(this, {}, [land = data->premiumLandId] {
            UISystem::Instance().ShowUI(MakeShared<UIPanelData_PremiumLand>(land, true, UIShowLayer::Popup));
        });
    }

    Ref<SceneObject> tipCardRect;
    Ref<SceneObject> btnBuyPremium;
};

REGISTER_COMPONENT(UIPanel_CommonPopupSmall);
REGISTER_COMPONENT(UIPanel_CommonPopupDoubleBtn);
REGISTER_COMPONENT(UIPanel_NotEnough_Space);
