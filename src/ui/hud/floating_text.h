#pragma once

#include "engine/prelude.h"
#include "settings/text/localization_components.h"

enum class CurrencyID;

class DrawnObject;

enum class TextAppearLocationID { OverlapObject, Left, Right, Above, Below };

// Texts that rise over the garden and fade.
class FloatingText : public Component {
public:
    static Task<> CreateInfoText(std::string text, InfoTextColorID infoColor, Ref<DrawnObject> showOver,
                                 bool parentToObject = false, bool moveX = false, bool moveY = false,
                                 bool rotate = false,
                                 TextAppearLocationID textAppearLocation = TextAppearLocationID::Above);
    static void CreateOverheadSpeech(const std::string& text, const Ref<SceneObject>& textTemplate, Vector3 position, const Ref<SceneObject>& attachTo);
    static void CreateCelebrationText(Vector3 positionOfThingToCelebrate);
    static void CreateDragonPowerUp(const Ref<DrawnObject>& dragonPowerOwner);
    static Task<> CreateDragonPowerUpAtLocation(Vector3 locationToShow, int deltaToShow);

    static void CreateChainText(const std::string& textLocKey, int chainCount, Vector3 mostRecentMatchLeaderPosition);
    static void CreateCurrencyFloatingText(const std::string& text, CurrencyID currencyID, Vector3 position, int itemLevelForScale);
    static void CreateBonusPointsText(const std::string& text, int points, const Ref<SceneObject>& prefab, Vector3 position, int pointsItemLevel);
};
