/*
 * Reads the game actions from their data asset and keeps them findable by name and by description.
 * The manager holds the parsed list together with two indexes and a list of descriptions, all
 * rebuilt by InitFindDic whenever the data is replaced. GameActionsData, GameActionByName and
 * GetAllActionsDescription can start a load, while adding and deleting work only on data already
 * held. Changes made here stay in memory, as nothing writes the asset back.
 */
#include "progress/tutorial/actions/game_action_manager.h"

#include "engine/assets/assets.h"
#include "engine/values/json.h"
#include "progress/tutorial/windows/ui_register_data.h"

namespace QelmCore {

GameAction::GameAction(std::string name, std::string des, const Shared<ActionBase>& clone)
    : m_Description(std::move(des)), m_Name(std::move(name)) {
    // When `clone` is none or not a sequence, m_Action stays none, unlike the two-argument
    // constructor, which starts with an empty sequence.
    if (clone)
        m_Action = clone->Clone().As<ActionSequence>();
}

std::string GameActions::Address() {
    return CoreDataAddress(DataFileName);
}

Shared<GameActions> GameActions::getData() {
    const engine::AssetHandle request = engine::Assets::Load<engine::TextAsset>(Address());
    const Shared<engine::TextAsset> file = request.Result<engine::TextAsset>();
    // The handle can go before parsing because `file` holds its own reference to the text.
    request.Release();
    return file ? Parse(file->text) : nullptr;
}

Shared<GameActions> GameActions::Parse(std::string_view text) {
    const engine::Json json = engine::Json::Parse(text);
    auto data = MakeShared<GameActions>();
    for (const engine::Json& entry : json["m_Actions"].Items()) {
        auto action = MakeShared<GameAction>(entry.GetString("m_Name"), entry.GetString("m_Description"));
        // An entry without "m_Action" keeps the empty sequence its constructor made.
        if (const engine::Json* sequence = entry.Find("m_Action"))
            action->m_Action = ActionBase::FromJson(*sequence).As<ActionSequence>();
        data->m_Actions.push_back(std::move(action));
    }
    return data;
}

const Shared<GameActions>& GameActionManager::GameActionsData() {
    // A failed load leaves the data none, so the next call tries to load again.
    if (!m_GameActionsData)
        InitWhenGameActionRefresh();
    return m_GameActionsData;
}

void GameActionManager::InitWhenGameActionRefresh() {
    try {
        m_GameActionsData = GameActions::getData();
    } catch (const std::exception& error) {
        Log::Error("The game actions cannot be read: {}", error.what());
        m_GameActionsData = nullptr;
    }
    // Stands outside the try so that a failed read also empties the indexes, which would otherwise
    // still find actions of the former data.
    InitFindDic();
}

// Passing none empties the indexes, and the next GameActionsData call then loads the asset.
void GameActionManager::UseData(Shared<GameActions> data) {
    m_GameActionsData = std::move(data);
    InitFindDic();
}

void GameActionManager::InitFindDic() {
    m_GameActionFindByNameDic.Clear();
    m_GameActionFindByDescriptionDic.Clear();
    m_GameActionsDescription.clear();
    if (!m_GameActionsData)
        return;
    for (const Shared<GameAction>& action : m_GameActionsData->m_Actions) {
        // The first action with a name keeps it. A later one with the same name stays in the list
        // and can still be found by its description, provided that is new.
        if (m_GameActionFindByNameDic.Contains(action->m_Name))
            Log::Warning("GameAction 名称重复:{0}", action->m_Name);
        else
            m_GameActionFindByNameDic.Set(action->m_Name, action);
        if (m_GameActionFindByDescriptionDic.Contains(action->m_Description)) {
            Log::Warning("GameAction 描述重复:{0}", action->m_Description);
            continue;
        }
        m_GameActionFindByDescriptionDic.Set(action->m_Description, action);
        m_GameActionsDescription.push_back(action->m_Description);
    }
}

Shared<GameAction> GameActionManager::GameActionByName(const std::string& name) {
    GameActionsData();
    return GetActionByName(name);
}

const std::vector<std::string>& GameActionManager::GetAllActionsDescription() {
    // Data that holds no actions is loaded again too, so an empty set given through UseData is
    // replaced here by the asset's.
    if (!m_GameActionsData || m_GameActionsData->m_Actions.empty())
        InitWhenGameActionRefresh();
    return m_GameActionsDescription;
}

Shared<GameAction> GameActionManager::AddGameAction(const std::string& name, const std::string& des,
                                                    const Shared<ActionBase>& clone) {
    // Nothing is loaded here: without data, or when either key is taken, the result is none and
    // nothing changes.
    if (!m_GameActionsData || !IsActionNameNotRegisted(name) || !IsActionDescriptionNotRegisted(des))
        return nullptr;
    // Without a `clone` the action starts with an empty sequence, ready for steps to be added.
    auto action = clone ? MakeShared<GameAction>(name, des, clone) : MakeShared<GameAction>(name, des);
    m_GameActionsData->m_Actions.push_back(action);
    m_GameActionFindByNameDic.Set(name, action);
    m_GameActionFindByDescriptionDic.Set(des, action);
    m_GameActionsDescription.push_back(des);
    return action;
}

// Callers make sure that data is held. The action must still carry the name and description it was
// indexed under, since the indexes are cleared by those keys.
bool GameActionManager::Delete(const Shared<GameAction>& action) {
    m_GameActionFindByNameDic.Remove(action->m_Name);
    m_GameActionFindByDescriptionDic.Remove(action->m_Description);
    auto& list = m_GameActionsData->m_Actions;
    const auto found = std::ranges::find(list, action);
    if (found != list.end()) {
        const auto position = found - list.begin();
        list.erase(found);
        if (position < static_cast<long>(m_GameActionsDescription.size()))
            m_GameActionsDescription.erase(m_GameActionsDescription.begin() + position);
    }
    return true;
}

bool GameActionManager::DeleteGameActionByName(const std::string& name) {
    // This local reference keeps the action alive while Delete takes it out of the indexes and the
    // list.
    const Shared<GameAction> action = GetActionByName(name);
    return action && m_GameActionsData && Delete(action);
}

bool GameActionManager::DeleteGameActionByDescription(const std::string& des) {
    const Shared<GameAction> action = GetActionByDescription(des);
    return action && m_GameActionsData && Delete(action);
}

} // namespace QelmCore
