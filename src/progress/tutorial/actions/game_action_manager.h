#pragma once

#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"
#include "progress/tutorial/actions/action_sequence.h"

#include <functional>

namespace QelmCore {

// A named and described action sequence.
class GameAction : public engine::SharedObject {
public:
    GameAction(std::string name, std::string des)
        : m_Action(MakeShared<ActionSequence>()), m_Description(std::move(des)), m_Name(std::move(name)) {}
    // Holds a copy of `clone` when that is a sequence, else no sequence.
    GameAction(std::string name, std::string des, const Shared<ActionBase>& clone);

    Shared<ActionSequence> m_Action;
    std::string m_Description;
    std::string m_Name;
};

// The data file of all game actions.
class GameActions : public engine::SharedObject {
public:
    static constexpr const char* DataFilePath = "Resources_moved/QELMData";
    static constexpr const char* DataFileName = "GameActions.asset";
    static std::string Address();
    // None when there is no file.
    static Shared<GameActions> getData();
    static Shared<GameActions> Parse(std::string_view text);

    std::vector<Shared<GameAction>> m_Actions;
};

// Finds game actions by name and by description.
class GameActionManager : public SingletonClass<GameActionManager> {
public:
    // Loads the file first when none is loaded.
    const Shared<GameActions>& GameActionsData();
    static void InitWhenEngineStart() { Instance().InitWhenGameActionRefresh(); }
    void InitWhenGameActionRefresh();
    // Replaces the loaded file, as a reload does.
    void UseData(Shared<GameActions> data);

    bool IsActionNameNotRegisted(const std::string& name) const { return !m_GameActionFindByNameDic.Contains(name); }
    bool IsActionDescriptionNotRegisted(const std::string& des) const {
        return !m_GameActionFindByDescriptionDic.Contains(des);
    }
    // These never load the file.
    Shared<GameAction> GetActionByName(const std::string& name) const { return m_GameActionFindByNameDic.Get(name); }
    Shared<GameAction> GetActionByDescription(const std::string& des) const {
        return m_GameActionFindByDescriptionDic.Get(des);
    }
    // Loads the file first when none is loaded.
    Shared<GameAction> GameActionByName(const std::string& name);
    const std::vector<std::string>& GetAllActionsDescription();

    Shared<GameAction> AddGameAction(const std::string& name, const std::string& des, const Shared<ActionBase>& clone);
    bool DeleteGameActionByName(const std::string& name);
    bool DeleteGameActionByDescription(const std::string& des);

private:
    void InitFindDic();
    bool Delete(const Shared<GameAction>& action);

    engine::OrderedMap<std::string, Shared<GameAction>> m_GameActionFindByDescriptionDic;
    engine::OrderedMap<std::string, Shared<GameAction>> m_GameActionFindByNameDic;
    Shared<GameActions> m_GameActionsData;
    std::vector<std::string> m_GameActionsDescription;
};

// The creators of steps by name, for the authoring tool; the game registers none.
class GameProtoTypeActionManager : public SingletonClass<GameProtoTypeActionManager> {
public:
    using createActionDelegate = std::function<Shared<ActionBase>()>;
    void RegistGameAction(const std::string& actionName, createActionDelegate delegateFunc) {
        registGameActionCreateDic_.Set(actionName, std::move(delegateFunc));
    }
    const engine::OrderedMap<std::string, createActionDelegate>& GetRegistGameActionCreateDic() const {
        return registGameActionCreateDic_;
    }

private:
    engine::OrderedMap<std::string, createActionDelegate> registGameActionCreateDic_;
};

} // namespace QelmCore

using QelmCore::GameActionManager;
