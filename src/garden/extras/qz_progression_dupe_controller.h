#pragma once

#include "engine/prelude.h"

namespace engine {
class Renderer;
}

class DrawnObject;
class MatchObjectDefinition;

// Offers a second copy of what a merge has made, in a glass case that lasts for a time. Once bought, the case is
// cracked, and a tap breaks it and lets the copy out.
class QzProgressionDupeController {
public:
    using Case = const Ref<DrawnObject>&;

    // Both roll afresh.
    static bool ShouldDupe(const Ref<DrawnObject>& mainNewObject);
    static bool ShouldDupeDefinitonTest(const Shared<MatchObjectDefinition>& definition);
    static void CreateCase(const Ref<DrawnObject>& mainNewObject);

    // Names a case's timer, its stored state and its purchase.
    static std::string GetDupeId(Case drawnObject);
    static std::string GetPrefabForWidthAndHeight(const Shared<MatchObjectDefinition>& definition, bool purchased);
    // What a case holds; empty for nothing.
    static std::string GetLoot(Case obj);

    // For a new case and for one that was loaded.
    static Task<> OnProgressionDupeCaseCreation(Ref<DrawnObject> obj);
    // Puts a bought case in the place of one that has been paid for.
    static Task<> SettlePurchase(Ref<DrawnObject> obj);
    // The same without its cracks and the icon of what it holds, which OnProgressionDupeCasePurchasedCreation shows;
    // returns the bought case.
    static Ref<DrawnObject> OpenCase(Ref<DrawnObject> obj);
    static Task<> OnProgressionDupeCasePurchasedCreation(Ref<DrawnObject> obj);
    static Task<> CreateDupeIcon(Ref<DrawnObject> jar);

    static void CustomCall_ProgressionDupeDialogOpen(Case drawnObject);
    static void CustomCall_ProgressionDupePurchasedTap(Case obj) { AwardDupe(obj); }

private:
    static void StartTimer(Case obj);
    static void StopTimer(const std::string& timerId);
    static void AddListener(Case obj);
    static void UpdateObjectTimerBar(Case obj);
    static void AttachProgressMeterTimer(Case obj);
    static void DestroyDupeCase(Case obj, const std::string& id);
    static Task<> AwardDupe(Ref<DrawnObject> obj);
};

// The parts of a case.
class ProgressionDupe : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Renderer> glass;
    Ref<engine::Renderer> cracks;
    Ref<SceneObject> explosionParent;
    bool isBreaking = false;

private:
    // Gives a bought case that was loaded its picture back, and then rests.
    void Update() override;
};
