// The scripted tweens of the match-3 mode are made by name when they play, so a missing one would only throw in the
// middle of a level. These check every name that the code or the content gives.

#include "engine/prelude.h"
#include "match3/level/popup/ui_element_effect_actions.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effects/curve_template.h"

#include <gmock/gmock.h>

using engine::Templates;
using testing::ElementsAre;
using testing::IsEmpty;

namespace match3 {
namespace {

bool CurveExists(std::string_view name) {
    Ref<CurveTemplate> curve;
    engine::RunContained(name, [&] { curve = AssetUtility::CreateCurveTemplate(name); });
    if (!curve)
        return false;
    Destroy(curve->Object());
    return true;
}

// "address: name" for each curve that an effect in the template names and that cannot be made.
std::vector<std::string> MissingCurvesIn(const std::string& address) {
    std::vector<std::string> missing;
    Ref<SceneObject> tree;
    // A template that fails to load is reported by the test that loads them all.
    if (!engine::RunContained(address, [&] { tree = Templates::Load(address); }) || !tree)
        return missing;
    for (const Ref<UIElementEffectCurveTemplateAction>& action :
         tree->GetComponentsInChildren<UIElementEffectCurveTemplateAction>(true)) {
        if (!CurveExists(action->name))
            missing.push_back(fmt::format("{}: {}", address, action->name));
    }
    return missing;
}

TEST(Content, EveryCurveThatTheMatch3CodePlaysExists) {
    for (const std::string_view name : AssetUtility::kCodeCurves)
        EXPECT_TRUE(CurveExists(name)) << "CurveTemplate/" << name;
}

TEST(Content, EveryCurveThatAnEffectNamesExists) {
    std::vector<std::string> missing;
    for (const std::string& address : Templates::Addresses()) {
        if (address.at(address.rfind('/') + 1) == '_')
            continue;
        for (std::string& entry : MissingCurvesIn(address))
            missing.push_back(std::move(entry));
    }
    EXPECT_THAT(missing, IsEmpty());
}

// The search above finds an effect however deep, and on an inactive object too.
TEST(Content, AnEffectNamingAMissingCurveIsFound) {
    Templates::AddText("match3_curves_test/_panel", R"(<Template>
          <UIElementEffectCurveTemplateAction name="YunSlideDown"/>
          <Object name="Content" active="false">
            <Object name="Button"><UIElementEffectCurveTemplateAction name="NoSuchCurve"/></Object>
          </Object>
        </Template>)");
    EXPECT_THAT(MissingCurvesIn("match3_curves_test/_panel"), ElementsAre("match3_curves_test/_panel: NoSuchCurve"));
}

} // namespace
} // namespace match3
