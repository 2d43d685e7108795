/*
 * Turns a type, sub-type, colour and hit points into a consistent piece, then answers what may be
 * done to it. Construction runs in a fixed order: random kinds and forced colours first, then
 * flags, size and maximum hit points, and last the final hit points and countdown. The create
 * functions go through Make and so take the same path. Rules such as Combo and CanUseProp lean on
 * the flags, which stay as derived until ResetProperties runs or a setter changes them.
 */
#include "match3/model/items/element_model.h"

#include "fx/actions/kk_random.h"
#include "match3/level/level_set_config.h"
#include "match3/model/config/game_config.h"
#include "match3/model/config/layer_configs.h"
#include "match3/model/grid/cell_model.h"

namespace match3 {
namespace {

// A level file gives a trigger element its first countdown as this number plus the countdown.
constexpr int kEncodedCountdown = 100;

template <class T>
bool IsOneOf(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

bool IsTriggerType(ElementType type) {
    return IsOneOf(type, {ElementType::JamJar, ElementType::BubbleNozzle, ElementType::PopcornBucket});
}

// The side of the square that a type always covers; 0 when it keeps the size it was given.
int FixedSpan(ElementType type) {
    if (type == ElementType::Treasure) {
        return 3;
    }
    return IsOneOf(type, {ElementType::Umbrella, ElementType::Table, ElementType::Door}) ? 2 : 0;
}

// The constructor calls this once and ResetProperties does not, so a lawnmower built facing Down
// keeps 1.1 even if Direction_ changes later.
float ReceiveDelay(ElementType type, Direction facing) {
    switch (type) {
    case ElementType::Door: return 1.5f;
    case ElementType::RedCarpetRolls: return 0.7f;
    case ElementType::Lawnmower: return facing == Direction::Down ? 1.1f : 0.634f;
    default: return 0;
    }
}

// Passes no spans, so a piece is 1 x 1 unless FixedSpan enlarges it.
Shared<ElementModel> Make(ElementType type, int subType = 0, ElementColor color = ElementColor::None, int hp = 1) {
    return MakeShared<ElementModel>(type, subType, color, hp);
}

} // namespace

ElementModel::ElementModel(ElementType type, int subType, ElementColor color, int hp, int rowSpan, int colSpan,
                           ElementColor targetColor, int targetNum, int colorId, Direction direction)
    : Type(type),
      SubType(subType),
      Direction_(direction),
      TargetColor(targetColor),
      TargetNum(targetNum),
      ColorGroupId(colorId),
      m_color(color) {
    SetSize(rowSpan, colSpan);
    // Assigned directly because m_maxHp is still 1 here and SetHp would cut the number down.
    // FlagsOfType and ValidateProperties need it as given.
    m_hp = hp;
    ValidateBaseProperties();
    InitProperties();
    ValidateProperties();
    forbiddenRecieveDelayTime = ReceiveDelay(type, direction);
}

ElementModel::ElementModel(const ElementConfig& conf)
    : ElementModel(conf.type, conf.subType, conf.color, conf.hp, conf.rowSpan, conf.colSpan, conf.targetColor,
                   conf.targetNum, conf.colorGroupId, conf.direction) {}

void ElementModel::ValidateBaseProperties() {
    // The kind must be settled before the colour: a bomb of kind None becomes striped here, and
    // under HOP_TYPE 0 it then has to lose its colour too.
    if (IsBomb(BombType::None)) {
        SubType = ToInt(engine::Random::Value() < 0.5f ? BombType::Horizontal : BombType::Vertical);
    }
    const bool colorlessByRules = GameConfig::HOP_TYPE == 0 && (IsStripedBomb() || IsSquareBomb() || IsBigBomb());
    if (Type == ElementType::Mushroom) {
        m_color = ElementColor::MushroomColor;
    } else if (Type == ElementType::Alternater || IsColorBomb() || colorlessByRules) {
        m_color = ElementColor::None;
    }
}

void ElementModel::InitProperties() {
    // Flags come first because IsSteady() decides the maximum below, and a honey jar's sub-type is
    // drawn before GetMaxHP receives it.
    Set(FlagsOfType());
    if (IsHoneyJar() && SubType == 0) {
        const bool odd = KKRandom::GetRandomInt(0, 99) % 2 == 1;
        SubType = ToInt(odd ? HoneyJarType::Vertical : HoneyJarType::Horizontal);
    }
    IsTrigger |= IsTriggerType(Type);
    allowMultiSideElim |= IsUmbrella() || IsTable();
    if (const int span = FixedSpan(Type); span > 0) {
        SetSize(span, span);
    }
    m_maxHp = IsSteady() ? 1 : GameConfig::GetMaxHP(Type, SubType);
}

ItemModel::Flags ElementModel::FlagsOfType() const {
    constexpr Flags kLoose = kSwappable | kMovable;
    constexpr Flags kBreakable = kElimByBomb | kSideElimByMatch;
    constexpr Flags kMatching = kLoose | kMatchElement | kElimByMatch | kElimByBomb;
    const auto when = [](bool condition, Flags flags) { return condition ? flags : 0; };

    using enum ElementType;
    switch (Type) {
    case Jelly:
    case Climber:
    case Key:
    case MarkedJelly: return kMatching | kSupportMoveToLawnmower;
    case WaterPot:
    case Clock:
    case Gift:
    case Fish: return kMatching;
    case Mushroom: return kMatching | kSideElimByMatch;
    // The level setting is read when the flags are derived. With it off, a colour bomb lacks
    // kElimByBomb, while the other kinds still have it.
    case Bomb: return kLoose | when(!IsColorBomb() || LevelSetConfig::Current().IsColorBombTirggerByBomb, kElimByBomb);
    case CupCake:
    case TrainTicket:
    case AddStep:
    case RedCarpetRolls:
    case FireWork:
    case HoneyJar:
    case ColorCopier: return kLoose | kBreakable;
    case Alternater: return kLoose | kBreakable | when(SubType == 0, kInvincible);
    case MusicNote: return kLoose | kExitable;
    case JamJar:
    case BubbleNozzle: return kSideElimByMatch | kSideElimByPoint | kSteady;
    case PopcornBucket:
    case EndlessWell: return kBreakable | kSteady;
    case Button:
    case Lock: return kBreakable | kBlockConveyor;
    case Waffle:
    case CottonCandy:
    case AntiqueBox:
    case MiceBox:
    case Lamp:
    case Telephone:
    case CuckooClock:
    case Table: return kBreakable;
    case Treasure: return kBreakable | kSideElimByPoint;
    // Depends on the hit points at this moment: a stone of 2 ignores matches beside it, and when
    // Eliminate brings it to 1 it gains the flag only once ResetProperties runs.
    case Stone: return kElimByBomb | when(m_hp < 2, kSideElimByMatch);
    case Umbrella: return kSideElimByMatch | kElimByFireWork;
    case Statue: return kElimByBomb;
    case TrainStation: return kSteady;
    case FlyMob: return kSwappable | kElimByMatch | kBreakable;
    case Fairy: return kBreakable | kSideElimByPoint | kSteady;
    // Door, Lawnmower and TrainCarriage end here. Having no flags does not rule out boosters,
    // since AcceptsSpoonOrPlane goes by type.
    default: return 0;
    }
}

void ElementModel::ValidateProperties() {
    // Kept because m_hp is overwritten below while a countdown may still be encoded in it.
    const int configuredHp = m_hp;
    if (IsFlyMob()) {
        m_hp = 2;
    } else if (IsPlane() || IsSquareBomb() || IsSteady()) {
        m_hp = 1;
    }
    // Cuts the number to the maximum: 5 with a maximum of 3 leaves 3 hit points and a LastHp of 5.
    SetHp(m_hp);

    ResetTriggerCD();
    // A jam jar configured with 103 is steady, so its hit points are already 1; its countdown
    // becomes 103 - 100 = 3 in place of the default. Without IsTrigger the number is ignored.
    if (configuredHp >= kEncodedCountdown) {
        SetTriggerCD(configuredHp - kEncodedCountdown);
    }
    if (IsUmbrella()) {
        InitUmbrella();
    }
}

void ElementModel::ResetProperties() {
    // InitProperties only adds flags, so outdated ones must be dropped first. The four kept here
    // survive even a change of type; kInvincible stays until it is cleared explicitly. Current hit
    // points and countdown are left alone.
    m_flags &= kBlockConveyor | kElimByFireWork | kInvincible | kSupportMoveToLawnmower;
    InitProperties();
}

void ElementModel::InitUmbrella() {
    using enum ElementColor;
    static const std::vector<ElementColor> kExtraColors[] = {
        {Purple}, {Brown}, {Brown, Purple}, {Brown, Pink}, {Purple, Brown, Pink}};

    UmbrellaColorsGot.clear();
    UmbrellaColorsToGet = {Red, Blue, Yellow, Green};
    // Sub-type 2 adds Brown and Purple to the four basic colours, which makes six; a sub-type
    // outside the table, such as 5, leaves four.
    if (SubType >= 0 && SubType < std::ssize(kExtraColors)) {
        UmbrellaColorsToGet.AddRange(kExtraColors[SubType]);
    }
    // Written past the clamp in SetHp, so the hit points equal the number of colours whatever the
    // maximum is.
    m_hp = LastHp = UmbrellaColorsToGet.Count();
}

// Both calls are made for each piece, and each ignores what does not concern it: a steady jam jar
// loses only a count, a jelly only a hit point. Hit points stop at 0, but the countdown can go
// below it, which IsReadyToTrigger allows for.
void ElementModel::Eliminate() {
    if (!IsInvincible()) {
        SetHp(m_hp - 1);
        SetTriggerCD(m_triggerCD - 1);
    }
}

void ElementModel::SetTriggerCD(int countdown) {
    if (IsTrigger) {
        m_triggerCD = countdown;
    }
}

void ElementModel::ResetTriggerCD() {
    if (IsTriggerType(Type)) {
        m_triggerCD = GameConfig::GetMaxHP(Type, 0);
    }
}

ElementCombo ElementModel::Combo() const {
    // Reads the flag itself, so a little mushroom passes; it still ends as Invalid, because its
    // IsElimByMatch() is false.
    if (!Has(kSwappable)) {
        return ElementCombo::None;
    }
    if (IsFlyMob()) {
        return ElementCombo::Invalid;
    }
    if (IsFish()) {
        return ElementCombo::Fish;
    }
    // The sub-type is read as a bomb kind only for bombs, since in a gift the same number means
    // something else. VertAndBomb has no case and, as bombs lack kElimByMatch, gives Invalid.
    switch (IsBomb() ? BombKind() : BombType::None) {
    case BombType::Horizontal:
    case BombType::Vertical: return ElementCombo::Striped;
    case BombType::Square:
    case BombType::Plane: return ElementCombo::Square;
    case BombType::Color: return ElementCombo::Color;
    case BombType::Dye: return ElementCombo::Dye;
    case BombType::BigBomb: return ElementCombo::Cross;
    default: return IsElimByMatch() ? ElementCombo::Normal : ElementCombo::Invalid;
    }
}

bool ElementModel::IsSwappableWithColorBomb() const {
    // A matching piece, fish included, is judged by colour alone, which relies on the enum order
    // from Red to MagicMirror. Anything else must be a bomb.
    return IsMatchElement() ? m_color >= ElementColor::Red && m_color <= ElementColor::MagicMirror : IsBomb();
}

bool ElementModel::CanBubbleWrapped() const {
    return IsJelly() || IsComplex() || IsMusicNote() || IsGift();
}

bool ElementModel::CanUseProp(PropsType prop) const {
    if (IsDead()) {
        return false;
    }
    switch (prop) {
    case PropsType::Glove: return !IsSteady() && !IsInvincible() && (IsElimByMatch() || IsBomb());
    case PropsType::Brush: return IsElimByMatch() || IsHurtByBomb();
    case PropsType::Spoon:
    // The first test lets in pieces that IsHurtByBomb() refuses, such as a steady endless well or
    // an alternater in its invincible phase.
    case PropsType::Plane: return AcceptsSpoonOrPlane(prop) || IsHurtByBomb();
    default: return false;
    }
}

bool ElementModel::AcceptsSpoonOrPlane(PropsType prop) const {
    using enum ElementType;
    // A trigger element accepts the booster at a countdown of 1 but no longer at 0, when it is
    // ready to trigger.
    return IsOneOf(Type, {MusicNote, EndlessWell, Alternater, Umbrella, Telephone, Lawnmower}) ||
           (Type == Door && prop == PropsType::Spoon) || (Type == Lamp && m_hp != 1) ||
           (Type == TrainCarriage && SubType == 1) || IsColorBomb() || (IsTrigger && m_triggerCD > 0);
}

std::string ElementModel::GetMatchKey() const {
    return EnumName(m_color);
}

bool ElementModel::VerifyRedCarpetRollsFilter(const Ref<CellModel>& cell) {
    return cell && cell->HasElement(ElementType::RedCarpetRolls);
}

void ElementModel::InitMinPosWeights(const Ref<CellModel>& owner) {
    if (!IsMovable()) {
        return;
    }
    // Starts with an empty map and so forgets earlier streams. With a null owner the map stays
    // empty.
    MinPosWeight.emplace();
    if (owner) {
        (*MinPosWeight)[owner->root] = owner->posWeight;
    }
}

void ElementModel::UpdateMinPosWeight(const Ref<CellModel>& owner) {
    // The new weight replaces the stored one without comparing them. The owner may be null only
    // while there is no map yet.
    if (MinPosWeight) {
        (*MinPosWeight)[owner->root] = owner->posWeight;
    } else {
        InitMinPosWeights(owner);
    }
}

int ElementModel::GetMinPosWeight(const Ref<CellModel>& cell) const {
    return MinPosWeight && MinPosWeight->contains(cell->root) ? MinPosWeight->at(cell->root) : -1;
}

std::string ElementModel::GetResPath() const {
    std::string path = "Level/Elements/Spine" + EnumName(Type);
    if (Type == ElementType::TrainCarriage) {
        path += SubType == 0 || SubType == 1 ? "_Head" : "_Tail";
    } else if (Type == ElementType::TrainStation) {
        // Sub-type 2 gives "_Up"; 0 and values above 3 fall through to "_Down".
        path += SubType == 3 ? "_Right" : SubType == 2 ? "_Up" : SubType == 1 ? "_Left" : "_Down";
    }
    return path;
}

std::string ElementModel::Name() const {
    std::string name = EnumName(Type);
    // Sub-type 0 adds nothing for gifts, bombs and fish, so a plain red fish is "FishRed", whereas
    // a music note names its kind even at 0.
    if (IsGift() && SubType != 0) {
        name += EnumName(static_cast<GiftType>(SubType));
    } else if (IsMusicNote()) {
        name += EnumName(static_cast<MusicNoteType>(SubType));
    } else if (IsComplex() && SubType != 0) {
        name += EnumName(BombKind());
    }
    return m_color == ElementColor::None ? name : name + EnumName(m_color);
}

std::string ElementModel::ToString() const {
    return fmt::format("{}: [{}_{}],[{}_{}]", Name(), Row, Col, RowSpan, ColSpan);
}

Shared<ElementModel> ElementModel::CreateJelly(ElementColor color) {
    return Make(ElementType::Jelly, 0, color);
}

Shared<ElementModel> ElementModel::CreateMarkedJelly(ElementColor color) {
    return Make(ElementType::MarkedJelly, 0, color);
}

Shared<ElementModel> ElementModel::CreatePopcorn() {
    // Popcorn has no type of its own: it is a purple jelly and matches as one.
    return Make(ElementType::Jelly, 0, ElementColor::Purple);
}

Shared<ElementModel> ElementModel::CreateMarkedPopcorn() {
    return Make(ElementType::MarkedJelly, 0, ElementColor::Purple);
}

Shared<ElementModel> ElementModel::CreateBomb(BombType bombType, ElementColor color) {
    // BombType::None yields a random striped bomb, and the colour is dropped for kinds that must
    // be colourless.
    return Make(ElementType::Bomb, ToInt(bombType), color);
}

Shared<ElementModel> ElementModel::CreateFish(ElementColor color, BombType bombType) {
    return Make(ElementType::Fish, ToInt(bombType), color);
}

Shared<ElementModel> ElementModel::CreateWaffle(int hp) {
    return Make(ElementType::Waffle, 0, ElementColor::None, hp);
}

Shared<ElementModel> ElementModel::CreateMiceHolder(int hp) {
    return Make(ElementType::MiceBox, 0, ElementColor::None, hp);
}

Shared<ElementModel> ElementModel::CreateButtonElement(int hp, int id) {
    // The id travels in the sub-type.
    return Make(ElementType::Button, id, ElementColor::None, hp);
}

Shared<ElementModel> ElementModel::CreateAlternater(int subType) {
    return Make(ElementType::Alternater, subType);
}

Shared<ElementModel> ElementModel::CreateCottonCandy() {
    return Make(ElementType::CottonCandy);
}

Shared<ElementModel> ElementModel::CreateCupCake() {
    return Make(ElementType::CupCake);
}

Shared<ElementModel> ElementModel::CreateTrainTicket() {
    return Make(ElementType::TrainTicket);
}

Shared<ElementModel> ElementModel::CreateGift(ElementColor color, GiftType giftType, int hp) {
    return Make(ElementType::Gift, ToInt(giftType), color, hp);
}

Shared<ElementModel> ElementModel::CreateHoneyJar(HoneyJarType honeyJarType) {
    // A type whose value is 0 is replaced by a random horizontal or vertical one.
    return Make(ElementType::HoneyJar, ToInt(honeyJarType));
}

Shared<ElementModel> ElementModel::CreateFlyMob(ElementColor color) {
    // The default of 1 hit point is raised to 2 by ValidateProperties, within the maximum.
    return Make(ElementType::FlyMob, 0, color);
}

Shared<ElementModel> ElementModel::CreateFireWork(int hp) {
    return Make(ElementType::FireWork, 0, ElementColor::None, hp);
}

Shared<ElementModel> ElementModel::CreateCannonBall() {
    return Make(ElementType::MusicNote, 0, ElementColor::Red);
}

Shared<ElementModel> ElementModel::CreateMushroom() {
    // Sub-type 0 makes it a full mushroom, not a little one; the constructor supplies
    // MushroomColor.
    return Make(ElementType::Mushroom);
}

} // namespace match3
