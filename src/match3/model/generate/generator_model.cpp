/*
 * Makes the elements of one classic generator. A request first has to pass the loop gate. Kinds
 * that the AI object refuses then get weight 0, a kind is drawn by weight, and its colour is drawn
 * from that kind's own weights. The loop flag and the last colour index carry over from one
 * request to the next. The two retuning methods change the kinds in place, so they affect the
 * draws that follow.
 */
#include "match3/model/generate/generator_model.h"

#include "core/wq/math_util.h"
#include "match3/engine/ai.h"
#include "match3/engine/engine.h"
#include "match3/model/items/element_model.h"

namespace match3 {
namespace {

constexpr int kEvenWeight = 1000;
constexpr int kTunableColors = 6;

} // namespace

// A record without elements gives an empty list, from which GenerateElement returns nothing.
GeneratorModel::GeneratorModel(const GeneratorConfig& conf)
    : generatorId(conf.generatorId),
      elementModels(conf.elements.value_or(std::vector<GenerateElementModel>())),
      m_isGift(conf.isGift),
      m_loopRound(conf.loopRound),
      m_loopStart(conf.loopStart) {}

Shared<ElementModel> GeneratorModel::GenerateElement() {
    const int roundStep = Engine::Instance()->Round.step;
    if (!PassLoopGate(roundStep)) {
        return nullptr;
    }

    const Ref<AI> guard = AI::GetInstance();
    std::vector<int> weights;
    for (const GenerateElementModel& kind : elementModels) {
        // A refused kind keeps its place with weight 0, because the index drawn below is used on
        // elementModels.
        weights.push_back(guard->CanGenerateType(kind.type) ? kind.weight : 0);
    }
    // This also holds for an empty list, so the draw and at() below have at least one kind to work
    // on.
    if (std::ranges::all_of(weights, [](int weight) { return weight == 0; })) {
        return nullptr;
    }
    const GenerateElementModel& kind = elementModels.at(MathUtil::RandomByWeight(weights));

    // A copy, so that the music check works on the weights of this draw and not on the stored
    // ones.
    std::vector<int> colorWeights = kind.colorWeights;
    if (kind.type == ElementType::MusicNote) {
        guard->CanGenerateMusic(colorWeights);
    }
    // The index starts at -1, which matches no colour, so the first draw is free. Index 0 becomes
    // colour value 1 below.
    m_lastColorIndex = GenRandomColor(colorWeights, m_lastColorIndex);

    const bool isSquareBomb = kind.type == ElementType::Bomb && kind.subType == ToInt(BombType::Square);
    const int hp = kind.type == ElementType::FireWork || isSquareBomb ? 2 : 1;
    guard->RecodeCreate(kind.type, roundStep);
    return MakeShared<ElementModel>(
        ElementConfig(kind.type, static_cast<ElementColor>(m_lastColorIndex + 1), hp, kind.subType));
}

// A periodic generator makes one element in each of its rounds.
bool GeneratorModel::PassLoopGate(int roundStep) {
    // Not periodic; this also keeps a zero out of the modulo below.
    if (m_loopRound < 1) {
        return true;
    }
    // With start 3 and loop 2 the rounds are 3, 5, 7 and so on. Round 1 would also leave remainder
    // 0, hence the test against the start.
    const bool isItsRound = roundStep >= m_loopStart && (roundStep - m_loopStart) % m_loopRound == 0;
    // The exchange stores this call's answer and returns the previous one, so a call passes only
    // if the one before it fell outside the generator's rounds.
    return !std::exchange(m_loopRoundCreatedOnRound, isItsRound) && isItsRound;
}

int GeneratorModel::GenRandomColor(const std::vector<int>& weights, int forbiddenIndex) {
    // The count bounds the loop when just one colour has weight: with MAX_RECURSION at 3, the
    // fifth draw is taken whatever it is.
    for (int redraws = 0;; ++redraws) {
        const int index = MathUtil::RandomByWeight(weights);
        // One repeat in five is let through.
        if (index != forbiddenIndex || engine::Random::Range(-10, 10) > 5 || redraws > MAX_RECURSION) {
            return index;
        }
    }
}

void GeneratorModel::AverageJellyColor() {
    for (GenerateElementModel& kind : elementModels) {
        if (kind.type != ElementType::Jelly) {
            kind.type = ElementType::Jelly;
            kind.subType = 0;
            kind.weight = kEvenWeight;
        }
        for (int i = 0; i < std::ssize(kind.colorWeights); ++i) {
            // Unused colours stay at 0 and those past the sixth are dropped: 300, 0, 50, 0, 0, 0,
            // 20 becomes 1000, 0, 1000, 0, 0, 0, 0.
            kind.colorWeights[i] = i < kTunableColors && kind.colorWeights[i] != 0 ? kEvenWeight : 0;
        }
    }
}

void GeneratorModel::AddExtraCorlor() {
    for (GenerateElementModel& kind : elementModels) {
        // If all of the first six colours are in use, the kind stays as it is.
        if (const int unused = engine::IndexOf(kind.colorWeights, 0); unused >= 0 && unused < kTunableColors) {
            kind.colorWeights[unused] = kEvenWeight;
        }
    }
}

Shared<ElementModel> GeneratorModel::GenerateCommonElement(ElementColor color) {
    return ElementModel::CreateJelly(color);
}

Shared<ElementModel> GeneratorModel::GenerateDefaultElement() {
    return ElementModel::CreateJelly(static_cast<ElementColor>(engine::Random::Range(1, kColorValueCount)));
}

} // namespace match3
