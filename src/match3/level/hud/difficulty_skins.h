#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

#include <map>

// The art that changes with a level's difficulty. The values stand in the template of this name, three of each.
class Match3AdditionalConfig : public Component {
public:
    // clang-format off
    enum class Match3AdditionalConfigType {
        None, bgs, gridBgs, settingBgs, leftBarBgs, rightBarBgs, levelColors, stepColors, stepImgs, shopItemBgs,
        targetItemBgs, CommonUIOuterBgs, CommonUIInnerBgs, targetUIBgs, chooseCardUIBgs, enterUIChooseBgs,
        enterUIbuttons, mainUIMatch3Btns, CommonUICloseBtns, mainUIMatch3BtnsMaterial, enterUIExtraRewardTextColor,
        enterUIExtraRewardTextMat,
    };
    // clang-format on
    using Type = Match3AdditionalConfigType;

    static const Match3AdditionalConfig& Get();

    void Describe(Fields& fields) override;

    // These are empty for a type of the other kind. A text's "material" is the colour of its outline.
    Shared<engine::Picture> PictureOf(Type type, int difficulty) const;
    std::optional<Color> ColorOf(Type type, int difficulty) const;

private:
    std::map<Type, std::vector<Shared<engine::Picture>>> m_pictures;
    std::map<Type, std::vector<Color>> m_colors;
};

// Keeps one piece of art in step with the difficulty of the running level or, outside one, of the next.
class Match3AutoChangeBase : public Component {
public:
    // The EventManager event of a level's start.
    static constexpr std::string_view kDifficultyChanged = "Match3LevelDIfficultyChange";

    void Describe(Fields& fields) override { fields.Add("configType", configType); }

    Match3AdditionalConfig::Type configType = Match3AdditionalConfig::Type::None;

    void RefreshItem(bool forceNormal = false);

protected:
    virtual void RefreshSprite(int index) = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDifficultyChanged() { RefreshItem(); }

    int m_lastDifficult = -1;
};

// Changes the picture of an image: the object's own, unless another is named.
class Match3AutoChangeSpriteByDifficulty : public Match3AutoChangeBase {
public:
    void Describe(Fields& fields) override;

private:
    void RefreshSprite(int index) override;

    Ref<engine::Image> m_img;
};

// Changes the colour or the outline of a text, or the tint of a rig: the object's own, unless another is named.
class Match3AutoChangeColorByDifficulty : public Match3AutoChangeBase {
public:
    void Describe(Fields& fields) override;

private:
    void RefreshSprite(int index) override;

    Ref<engine::Renderer> m_target;
};
