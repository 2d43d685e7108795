/*
 * Carries the texts, the advert tag and the two button actions from the code that offers an advert
 * to the panel that shows it.
 */
#pragma once

#include "economy/ads/ad_tag.h"
#include "ui/framework/ui_panel_base.h"

// Offers an advert. The texts are already in the player's language.
class UIPanelData_AD : public UIPanelDataBase {
public:
    UIPanelData_AD(std::string title, std::string text, ADTag tag, UIAction onWatched, UIAction onCancel)
        : UIPanelDataBase("UIPanel_AdConfirm", UIShowLayer::Popup), titleStr(std::move(title)), DescStr(std::move(text)),
          adTag(tag), clickPlayBtnCB(std::move(onWatched)), clickCancelBtnCB(std::move(onCancel)) {}

    std::string titleStr;
    std::string DescStr;
    ADTag adTag;
    // May be empty; the confirmation panel tests both actions before calling them.
    UIAction clickPlayBtnCB;
    UIAction clickCancelBtnCB;
};
