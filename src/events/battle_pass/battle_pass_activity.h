#pragma once

#include "platform/common/singleton.h"

class DrawnObject;
enum class GameActionTypeID;

// The month's battle pass.
class BattlePassActivity : public SingletonClass<BattlePassActivity> {
public:
    void InitGameAction();
    void Initialize();
    void ReLoadGameFromSave();
    void HealLandCell();
    void MatchOnDeadLand(const Ref<DrawnObject>& object);
    void GenericSatisfyOnce_GoalChecker(GameActionTypeID type);
};
