#pragma once

#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "engine/rig/rig.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_panel_base.h"

// The map of the Lost Isles: each garden level is an isle on a winding path, with its stars, and a lock until the isle
// before it is won. A tap on an open isle chooses it, and Play enters the chosen one for one life. The chosen number is
// kept in the level field, as the level is named to Play.
class UIPanel_MergeLevelInfo : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;

    void PlayLevelClicked();
    // The isles' names are written again.
    void OnLanguageChanged() override;

private:
    void ListLevels();
    void DrawPath(const std::vector<Vector2>& stops);
    void Choose(const std::string& number);
    void MarkChosenCard();
    std::string ChosenLevelID() const;

    Ref<engine::Button> playButton;
    Ref<engine::Button> closeButton;
    Ref<engine::InputField> levelInputField;
    Ref<SceneObject> m_cards;
    Ref<SceneObject> m_path;
    Ref<engine::Text> m_chosenName;
};

// The banner over a garden level that has been won. A tap closes it once it has made its entrance. Its "Tap to
// continue" shows only while the level waits for that tap, not under the choice of rewards that follows it.
class UIPanel_LevelComplete : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    void Update() override;
    Routine OnShowUI() override;
    float ShowTween() override;
    Routine HideTween() override;

private:
    Routine ShowAnim();
    void OnMaskTapped();

    Ref<engine::Rig> bannerAnimation;
    Ref<engine::Rig> youwinAnim;
    Ref<SceneObject> effectTran;
    Ref<SceneObject> continueLabel;
    bool canClose = true;
};

// Offers more time in a timed level. Its request is a dialog definition, whose close callback always runs.
class UIPanel_BuyMoreTime : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

private:
    void OnBuy();

    Ref<engine::Text> m_amount;
    Ref<engine::Text> m_price;
    Ref<SceneObject> m_priceIcon;
};

// The level's options: go home, or stay and play on.
class UIPanel_LevelOption : public UIPanelBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnHome();
};

// Asks the player who leaves a timed level whether to buy time or visit the shop instead. The choice runs once the
// panel has gone, so that what it opens is not hidden with it.
class UIPanel_ExitChallengeLevel : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnHideUI() override;

private:
    void OnShop() { Choose(&ChallengeExitDefinition::OnShopClicked); }
    void OnTime() { Choose(&ChallengeExitDefinition::OnTimeClicked); }
    void OnExit() { Choose(&ChallengeExitDefinition::OnExitClicked); }
    void Choose(UIAction ChallengeExitDefinition::* choice);

    UIAction ChallengeExitDefinition::* m_choice = nullptr;
};
