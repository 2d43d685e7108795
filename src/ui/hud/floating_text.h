#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"
#include "settings/text/localization_components.h"
#include "ui/framework/toast.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>

enum class CurrencyID;

class DrawnObject;

enum class TextAppearLocationID { OverlapObject, Left, Right, Above, Below };

// A word or number that pops up over the garden, rises and goes. Whatever makes one may give none.
class FloatingText : public Component {
public:
    using Template = const Ref<SceneObject>&;

    static double Log3(double amount) { return std::log(amount) / std::log(3.0); }

    static constexpr float k_secondsToLive = 2;
    static constexpr float k_fadeOverSeconds = 0.15f;
    static constexpr float k_pointsScale = 0.85f;
    static constexpr int k_maxPointsPossible = 525000;
    // Amounts grow their texts by their logarithm to base 3, up to the most they can be.
    static inline const double k_log3MaxPoints = Log3(k_maxPointsPossible);
    static constexpr float k_maxScaleIncreasePointsText = 2;
    static constexpr int k_maxDragonPower = 4200;
    static inline const double k_log3MaxDragonPower = Log3(k_maxDragonPower);
    static constexpr float k_maxScaleIncreaseDragonPower = 3;
    static constexpr std::array K_CELEBRATION_TEXT_KEYS{"Misc/Combo_3B", "Misc/Combo_3C", "Misc/Combo_4B",
                                                        "Misc/Combo_4C", "Misc/Combo_5B", "Misc/Combo_6B",
                                                        "Misc/Combo_8A", "Misc/Combo_8C"};

    // How a text moves. The two random amounts are the most that it strays either way.
    struct Motion {
        float riseYDistance = 0;
        float randomXMovement = 0;
        float rotationRandomDegrees = 0;
        float growToScale = 1;
    };

    // --- Words ---

    static Task<Ref<FloatingText>>
    CreateInfoText(std::string text, InfoTextColorID infoColor, Ref<DrawnObject> showOver, bool parentToObject = false,
                   bool moveX = false, bool moveY = false, bool rotate = false,
                   TextAppearLocationID textAppearLocation = TextAppearLocationID::Above);
    static Task<Ref<FloatingText>> CreateInfoText(std::string text, InfoTextColorID infoColor,
                                                  Ref<DrawnObject> showOver, TextAppearLocationID textAppearLocation);
    static Ref<FloatingText> CreateOverheadSpeech(const std::string& text, Template textTemplate, Vector3 position,
                                                  const Ref<SceneObject>& attachTo);
    static void CreateChainText(const std::string& textLocKey, int chainCount, Vector3 mostRecentMatchLeaderPosition);
    static void CreateCelebrationText(Vector3 positionOfThingToCelebrate);

    // --- Amounts, which grow with their size ---

    static void CreateDragonPowerUp(const Ref<DrawnObject>& dragonPowerOwner);
    static void CreateDragonPowerUp(const Ref<DrawnObject>& dragonPowerOwner, int overrideAmount);
    static Task<> CreateDragonPowerUpAtLocation(Vector3 locationToShow, int deltaToShow);
    static void CreateEventCurrencyAtLocation(Vector3 locationToShow, int deltaToShow);
    static void CreateCurrencyFloatingText(const std::string& text, CurrencyID currencyID, Vector3 position,
                                           int itemLevelForScale);
    static void CreateBonusPointsText(const std::string& text, int points, Template prefab, Vector3 position,
                                      int pointsItemLevel);
    static void CreateObjectMatchedPointsText(int points, Template prefab, const Ref<DrawnObject>& overObject);
    static void CreateDeathHealedPointsText(int points, Template prefab, Vector3 position);
    // Holds back the texts for matched points.
    static void MuteFor(int seconds);

    // --- The steps that they share ---

    static Ref<FloatingText> Create(const std::string& textOrLocKey, TextTypeID textType, Template textTemplate,
                                    Vector3 position, Motion motion);
    static Ref<FloatingText> FinishCreation(const Ref<SceneObject>& textObj, const std::string& textOrLocKey,
                                            TextTypeID textType, Vector3 position, Motion motion,
                                            bool putBottomAtSpecifiedPosition);
    static Task<Ref<SceneObject>> CreateInfoTextObject(InfoTextColorID infoColor);
    // Destroys an object that has no toggler.
    static Ref<Localization_TextObjectToggler> InitTextToggler(const Ref<SceneObject>& obj, const std::string& text);
    static Vector3 GetPositionForText(const Ref<Localization_TextObjectToggler>& textObjectToggler,
                                      const Ref<DrawnObject>& relativeToObj, TextAppearLocationID appearLocation);

    // --- One text ---

    void Init(Motion motion);
    bool Done() const { return !m_lifetime || m_lifetime->Done(); }
    // After its rise it flies there, and lives that much longer.
    Ref<FloatingText> FlyToPosition(Vector2 uiCenter, float time);
    Ref<FloatingText> AddCompleteCallback(std::function<void()> callback);
    // Runs in place of the object's destruction.
    void AddCustonmDestroyFunc(std::function<void()> func) { _customDestroyFunc = std::move(func); }
    Ref<FloatingText> Reparent(const Ref<SceneObject>& parent);

private:
    void Update() override;
    void LateUpdate() override;
    void End();

    static inline int64_t _muteUntil = 0; // a second of the minute

    std::optional<Timer> m_lifetime;
    bool m_startedToMoveToPosition = false;
    bool m_startedScaleOut = false;
    bool m_initialized = false;
    // Kept whole on the screen and off the HUD's controls in every frame, however what it is attached to moves.
    bool m_keepInSight = false;
    Vector2 _targetPosition{0};
    float _additionalTravelTime = 0;
    std::function<void()> _callback;
    std::function<void()> _customDestroyFunc;
};
