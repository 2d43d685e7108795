#pragma once

#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"
#include "progress/tutorial/tutor_steps.h"

#include <functional>
#include <map>

namespace QelmCore {

// One tutorial: a name by which callers start it, and its steps, played from the first.
class UI_TutorAtomData : public engine::SharedObject {
public:
    UI_TutorAtomData() = default;
    UI_TutorAtomData(std::string name, std::string des) : Name(std::move(name)), Description(std::move(des)) {}

    int GetDataCount() const { return static_cast<int>(dataList_.size()); }
    // None out of range, which the runner takes as the end.
    Shared<UI_TutorAtomBaseData> GetDataByIndex(int index) const;
    // A tutorial of the given name whose steps are clones of these.
    Shared<UI_TutorAtomData> Clone(std::string name, std::string des) const;

    // Hooks of the authoring tool's list, which do nothing in the game.
    void OnBeginListElementGUI(int /*index*/) {}
    void OnEndListElementGUI(int /*index*/) {}
    void ShowAddMenu() {}

    std::string Name;
    std::string Description; // never read by the game
    std::vector<Shared<UI_TutorAtomBaseData>> dataList_;
};

// Every tutorial of the game, as one data file.
class UI_TutorData : public engine::SharedObject {
public:
    static constexpr const char* DataFilePath = "Resources_moved/QELMData";
    static constexpr const char* DataFileName = "UI_TutorData.asset";

    // The file's address: the folder without its first part, then the name.
    static std::string Address();
    // Loads the file, or gives none when there is none. A file that cannot be read, or names a tutorial twice, fails.
    static Task<Shared<UI_TutorData>> GetData();
    // Reads a file's text; throws on a step of an unknown class or a name used twice.
    static Shared<UI_TutorData> Parse(std::string_view text);

    // Builds the map of names; fails on a name used twice.
    void Init();
    void ClearData() { dataDic_.clear(); }
    bool IsDataNameExist(const std::string& name) const { return dataDic_.contains(name); }
    Shared<UI_TutorAtomData> GetTutorAtomData(const std::string& name) const;

    // The authoring tool's edits.
    bool AddTutorAtomData(const std::string& name, const std::string& des);
    void RenameTutorAtomData(const std::string& srcName, const std::string& newName, const std::string& des);
    void CloneAndAddTutorAtomDataByName(const std::string& srcName, const std::string& desName, const std::string& des);
    bool DeleteTutorData(const std::string& name);

    std::vector<Shared<UI_TutorAtomData>> dataList_;

private:
    std::map<std::string, Shared<UI_TutorAtomData>> dataDic_;
};

// The creators of the step classes by name, for the authoring tool; the game never fills it.
class UI_TutorAtomBaseDataManager : public SingletonClass<UI_TutorAtomBaseDataManager> {
public:
    using CreateTutorAtomBaseDataDelegate = std::function<Shared<UI_TutorAtomBaseData>()>;
    engine::OrderedMap<std::string, CreateTutorAtomBaseDataDelegate> RegistCreateTutorAtomBaseDataDic_;
};

// A new step of the class with that name, with its defaults; none for an unknown name.
Shared<UI_TutorAtomBaseData> CreateTutorStep(std::string_view className);

} // namespace QelmCore

using QelmCore::UI_TutorAtomData, QelmCore::UI_TutorData;
