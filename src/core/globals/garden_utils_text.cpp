// Filling the placeholders of goal texts and object descriptions.

#include "core/globals/garden_utils.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "settings/text/script_localization.h"

using engine::Contains, engine::Format, engine::Replace;

namespace {

// Wraps the value in a rich-text colour tag.
std::string Highlighted(const engine::FormatArg& value) {
    return "<color=#A804FF>" + value.ToString() + "</color>";
}

} // namespace

std::string GardenUtils::DoSubstitutions(std::string_view locKey, std::string_view prefabName,
                                         std::string_view iconPrefab, int timesToComplete) {
    std::string text = ScriptLocalization::Get(locKey);
    // Without a definition for prefabName, just the plural is looked up, by iconPrefab, and
    // "{NAME}" and "{Lvl}" stay in the text as they are.
    if (const Shared<MatchObjectDefinition> object = MatchObjectDefinition::Definitions[prefabName]) {
        const std::string level = object->HasVisibleLevel() ? engine::ToText(object->VisibleLevel) : "?";
        text = Replace(text, "{NAME}", object->Name());
        text = Replace(text, "{PLURAL}", object->NamePlural());
        // For a known object "{0}" is its name. This must come before the last replacement, which
        // gives "{0}" the count and so serves the texts of unknown objects.
        text = Replace(text, "{0}", object->Name());
        text = Replace(text, "{Lvl}", ScriptLocalization::Script::ObjectLevelLabel() + " " + level);
    } else {
        text = Replace(text, "{PLURAL}", ScriptLocalization::Get("Obj/Name/" + std::string(iconPrefab), "???"));
    }
    const std::string count = engine::ToText(timesToComplete);
    text = Replace(text, "{#}", count);
    text = Replace(text, "{DNW}", ScriptLocalization::Script::Goal_DoesNotWork());
    return Replace(text, "{0}", count);
}

std::string GardenUtils::GetFinalMatchObjectDescription(std::string_view baseStr,
                                                        const Shared<MatchObjectDefinition>& mDef) {
    std::string text(baseStr);
    if (!mDef)
        return text;
    if (Contains(text, "{NEXT_PLURAL}")) {
        // With a next link in the chain the text is returned at once, and a "{0}" in it is not
        // filled. At the chain's end the placeholder stays and the steps below still run.
        if (const auto next = DiscoveryChain::GetChainSiblingAtIndex(mDef, mDef->ChainPosition + 1))
            return Replace(text, "{NEXT_PLURAL}", next->NamePlural());
    }
    if (mDef->HasCategory(CategoryID::WeekendMatchPoint) && Contains(text, "{0}"))
        text = Format(text, Highlighted(mDef->Strength));
    // For an object of both categories the step above has already used up "{0}", so the strength
    // wins over the creation range.
    if (mDef->HasCategory(CategoryID::SideJob7_A) && Contains(text, "{0}") && mDef->TapBehavior)
        text = Format(text, Highlighted(mDef->TapBehavior->CreationCount_Range.ToReadableString()));
    return text;
}
