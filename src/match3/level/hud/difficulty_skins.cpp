/*
 * Fits HUD art to a level's difficulty. The config template holds a list of pictures or colours
 * for each type, indexed by difficulty. Match3AutoChangeBase finds the difficulty when enabled and
 * at each change event, and calls RefreshSprite only if it differs from the last one applied. The
 * two components built on it look up their configType and write the result to the named target or,
 * failing that, to the object's own component.
 */
#include "match3/level/hud/difficulty_skins.h"

#include "match3/bridge/match3_reward_manager.h"
#include "match3/level/level_config.h"
#include "match3/level/level_controller.h"
#include "platform/common/event_manager.h"

using match3::LevelController;
using Type = Match3AdditionalConfig::Type;

namespace {

// A running level's config has the last word even when its reward is null; the lookup by level
// number serves only when there is no controller or no config.
Shared<Match3Reward> RewardInForce() {
    const Ref<LevelController> controller = LevelController::Current();
    if (controller && controller->Conf)
        return controller->Conf->match3Reward;
    return Match3RewardManager::Instance().GetRewardByIndex(LevelController::CurrentLevel());
}

} // namespace

REGISTER_COMPONENT(Match3AdditionalConfig);

// The template must exist and carry this component, as both are dereferenced untested.
const Match3AdditionalConfig& Match3AdditionalConfig::Get() {
    return *engine::Templates::Load("Match3AdditionalConfig")->GetComponent<Match3AdditionalConfig>();
}

// Indexing with [] creates the entry of each type named here, which is what later tells a picture
// type from a colour type. Entries of a std::map stay in place when others are added, so a list
// bound early is not moved by the later lines.
void Match3AdditionalConfig::Describe(Fields& fields) {
    fields.Add("mainUIMatch3Btns", m_pictures[Type::mainUIMatch3Btns]);
    fields.Add("bgs", m_pictures[Type::bgs]);
    fields.Add("gridBgs", m_pictures[Type::gridBgs]);
    fields.Add("CommonUIOuterBgs", m_pictures[Type::CommonUIOuterBgs]);
    fields.Add("CommonUIInnerBgs", m_pictures[Type::CommonUIInnerBgs]);
    fields.Add("CommonUICloseBtns", m_pictures[Type::CommonUICloseBtns]);
    fields.Add("enterUIChooseBgs", m_pictures[Type::enterUIChooseBgs]);
    fields.Add("enterUIbuttons", m_pictures[Type::enterUIbuttons]);
    fields.Add("targetUIBgs", m_pictures[Type::targetUIBgs]);
    fields.Add("settingBgs", m_pictures[Type::settingBgs]);
    fields.Add("leftBarBgs", m_pictures[Type::leftBarBgs]);
    fields.Add("rightBarBgs", m_pictures[Type::rightBarBgs]);
    fields.Add("targetItemBgs", m_pictures[Type::targetItemBgs]);
    fields.Add("stepImgs", m_pictures[Type::stepImgs]);
    fields.Add("shopItemBgs", m_pictures[Type::shopItemBgs]);
    fields.Add("chooseCardUIBgs", m_pictures[Type::chooseCardUIBgs]);
    fields.Add("levelColors", m_colors[Type::levelColors]);
    fields.Add("stepColors", m_colors[Type::stepColors]);
    fields.Add("enterUIExtraRewardTextColor", m_colors[Type::enterUIExtraRewardTextColor]);
    fields.Add("mainUIMatch3BtnsMaterial", m_colors[Type::mainUIMatch3BtnsMaterial]);
    fields.Add("enterUIExtraRewardTextMat", m_colors[Type::enterUIExtraRewardTextMat]);
}

// Only the type is tested. A difficulty beyond the list makes `at` throw: a list of three takes 0
// to 2.
Shared<engine::Picture> Match3AdditionalConfig::PictureOf(Type type, int difficulty) const {
    return m_pictures.contains(type) ? m_pictures.at(type).at(difficulty) : nullptr;
}

std::optional<Color> Match3AdditionalConfig::ColorOf(Type type, int difficulty) const {
    return m_colors.contains(type) ? std::optional(m_colors.at(type).at(difficulty)) : std::nullopt;
}

// Events are not heard while the component is disabled, so it catches up here before it listens
// again.
void Match3AutoChangeBase::OnEnabled() {
    RefreshItem();
    EventManager::RegisterEvent(kDifficultyChanged, this, &Match3AutoChangeBase::OnDifficultyChanged);
}

void Match3AutoChangeBase::OnDisabled() {
    EventManager::UnregisterEvent(kDifficultyChanged, this, &Match3AutoChangeBase::OnDifficultyChanged);
}

// With forceNormal no reward is looked up and the normal art is applied. Without it, a missing
// reward leaves the art as it is.
void Match3AutoChangeBase::RefreshItem(bool forceNormal) {
    const Shared<Match3Reward> reward = forceNormal ? nullptr : RewardInForce();
    if (!forceNormal && !reward)
        return;
    const int difficulty = static_cast<int>(reward ? reward->difficulty : Match3LevelDifficulty::Normal);
    // The new difficulty is stored and the old one compared: after 1, another 1 does nothing,
    // while a 2 calls RefreshSprite(2). The initial -1 lets the first refresh through. A later
    // change of configType alone does not redraw.
    if (std::exchange(m_lastDifficult, difficulty) != difficulty)
        RefreshSprite(difficulty);
}

REGISTER_COMPONENT(Match3AutoChangeSpriteByDifficulty);

void Match3AutoChangeSpriteByDifficulty::Describe(Fields& fields) {
    Match3AutoChangeBase::Describe(fields);
    fields.Add("img", m_img);
}

void Match3AutoChangeSpriteByDifficulty::RefreshSprite(int index) {
    // A type with no pictures, None included, leaves the image untouched.
    if (const Shared<engine::Picture> picture = Match3AdditionalConfig::Get().PictureOf(configType, index))
        (m_img ? m_img : GetComponent<engine::Image>())->picture = picture;
}

REGISTER_COMPONENT(Match3AutoChangeColorByDifficulty);

void Match3AutoChangeColorByDifficulty::Describe(Fields& fields) {
    Match3AutoChangeBase::Describe(fields);
    fields.Add("target", m_target);
}

void Match3AutoChangeColorByDifficulty::RefreshSprite(int index) {
    const std::optional<Color> color = Match3AdditionalConfig::Get().ColorOf(configType, index);
    const Ref<engine::Renderer> target = m_target ? m_target : GetComponent<engine::Renderer>();
    if (!color || !target)
        return;
    // These two types colour an outline, which is set on texts only; a target of another kind
    // keeps its look.
    if (configType != Type::mainUIMatch3BtnsMaterial && configType != Type::enterUIExtraRewardTextMat)
        target->SetColor(*color);
    else if (const Ref<engine::Text> text = target.As<engine::Text>())
        text->outlineColor = *color;
}
