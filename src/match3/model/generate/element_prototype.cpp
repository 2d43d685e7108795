/*
 * Keeps one shared object for each distinct description, so that other code can compare prototypes
 * by pointer. GetSharedPrototype normalises a request, searches the list and creates an entry on a
 * miss; a new wildcard is also filed in a map with an empty expansion list. InitAllSpecialTypes
 * later fills those lists and links each expansion back to its wildcard through CountedEp. Expand
 * draws from the lists, so it finds nothing for a wildcard until that step has run.
 */
#include "match3/model/generate/element_prototype.h"

namespace match3 {
namespace {

// A music note is a wildcard by its subtype of 0, whatever its colour. Any other type needs both a
// place in the list and no colour, so a colourless element of an unlisted type can be made as it
// is.
bool CannotSpawnElementPrototype(ElementType type, ElementColor color, int subType) {
    using enum ElementType;
    static const std::vector kColoredTypes = {Jelly, Bomb, WaterPot, Key, MarkedJelly, Gift, Fish, Climber};
    return type == MusicNote ? subType == 0 : color == ElementColor::None && engine::Contains(kColoredTypes, type);
}

} // namespace

ElementPrototype::ElementPrototype(ElementType type, ElementColor color, int subType, int hp)
    : Type(type),
      Color(color),
      SubType(subType),
      Hp(hp),
      IsNotSpawnable(CannotSpawnElementPrototype(type, color, subType)) {}

Shared<ElementPrototype> ElementPrototype::Create(ElementType type, ElementColor color, int subType, int hp) {
    return MakeShared<ElementPrototype>(type, color, subType, hp);
}

bool ElementPrototype::ShallowMatches(ElementType type, ElementColor color, int subType) const {
    return Type == type && Color == color && SubType == subType;
}

bool ElementPrototype::DeepMatches(ElementType type, ElementColor color, int subType, int hp) const {
    return ShallowMatches(type, color, subType) && Hp == hp;
}

std::string ElementPrototype::ToString() const {
    return fmt::format("[ElementPrototype: {0}, {2}, Subtype:{1}, Hp:{3}]", EnumName(Type), SubType, EnumName(Color),
                       Hp) +
           (IsNotSpawnable ? "   (non-spawnable!)" : "") + (CountedEp ? "  Counts on:" + CountedEp->ToString() : "");
}

Shared<ElementPrototype> ElementPrototypeHelper::GetSharedPrototype(const ElementConfig& conf) {
    return GetSharedPrototype(conf.type, conf.color, conf.subType, conf.hp);
}

Shared<ElementPrototype> ElementPrototypeHelper::GetSharedPrototype(ElementType type, ElementColor color, int subType,
                                                                    int hp) {
    // Level files give the kind of a music note in its colour.
    if (type == ElementType::MusicNote && subType == 0) {
        // The exchange moves the colour's number into the subtype and clears the colour. A note
        // given as colour number 2 and subtype 0 thus finds the same entry as one asked for as
        // subtype 2 without colour.
        subType = ToInt(std::exchange(color, ElementColor::None));
    }
    // Hit points take part in the match, so the same jelly with 1 and with 2 hit points gives two
    // objects.
    const auto known = std::ranges::find_if(
        SharedPrototypes, [&](const auto& each) { return each->DeepMatches(type, color, subType, hp); });
    if (known != SharedPrototypes.end()) {
        return *known;
    }

    const Shared<ElementPrototype> prototype = ElementPrototype::Create(type, color, subType, hp);
    SharedPrototypes.push_back(prototype);
    if (prototype->IsNotSpawnable) {
        RegisterNonspawnableEP(prototype);
    } else if (type == ElementType::MusicNote) {
        // Every note counts towards the note of any kind, which must therefore exist.
        GetSharedPrototype(type, ElementColor::None, 0, 1);
    }
    return prototype;
}

void ElementPrototypeHelper::InitAllSpecialTypes(const std::vector<ElementColor>& colors) {
    // The map may grow meanwhile, and its walk then reaches the new entry too.
    for (auto& [wildcard, expansions] : m_nonSpawnableTypes) {
        if (wildcard->Type == ElementType::MusicNote) {
            for (const auto kind : {MusicNoteType::SixteenthNote, MusicNoteType::EighthNote, MusicNoteType::GClef}) {
                // A wildcard note with 2 hit points asks for kinds with 2, and creating those asks
                // for the wildcard with 1. That is how the map can grow during this walk.
                expansions.push_back(GetSharedPrototype(wildcard->Type, wildcard->Color, ToInt(kind), wildcard->Hp));
            }
        } else {
            for (const ElementColor color : colors) {
                expansions.push_back(GetSharedPrototype(wildcard->Type, color, wildcard->SubType, wildcard->Hp));
            }
        }
        for (const Shared<ElementPrototype>& expansion : expansions) {
            // An expansion that the level had already asked for is the same object, so it gets the
            // link too.
            expansion->CountedEp = wildcard;
        }
    }
}

const PrototypeList* ElementPrototypeHelper::GetSpawnablePrototypes(const Shared<ElementPrototype>& wildcard) const {
    return m_nonSpawnableTypes.Find(wildcard);
}

Shared<ElementPrototype> ElementPrototypeHelper::Expand(const Shared<ElementPrototype>& prototype) const {
    if (!prototype->IsNotSpawnable) {
        return prototype;
    }
    const PrototypeList* expansions = GetSpawnablePrototypes(prototype);
    // Callers have to cope with the empty result, which also comes when the level gave no colours.
    if (!expansions || expansions->empty()) {
        return nullptr;
    }
    return (*expansions)[engine::Random::Range(0, engine::CountOf(*expansions))];
}

} // namespace match3
