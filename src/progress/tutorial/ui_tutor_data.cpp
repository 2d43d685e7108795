/*
 * Turns the tutorial data file into tutorials made of typed steps, and looks them up and edits
 * them by name. GetData loads the text, Parse builds the list, and Init then builds the name map
 * from that list. List and map point to the same tutorial objects, so the editing methods have to
 * change both together. Step classes are chosen by the name in the data, through one table of
 * creators.
 */
#include "progress/tutorial/ui_tutor_data.h"

#include "engine/assets/assets.h"
#include "engine/values/json.h"
#include "progress/tutorial/windows/ui_register_data.h"

namespace QelmCore {
namespace {

// Pairs a class name, as the data spells it, with the function that makes such a step. A new step
// class needs a row in the table below; without one CreateTutorStep gives null for it and
// ParseTutorial throws.
struct StepClass {
    std::string_view name;
    Shared<UI_TutorAtomBaseData> (*create)();
};

// The classes that the data may name, as a step's "type".
constexpr StepClass kStepClasses[] = {
    {"UI_TutorAtomBaseData", &UI_TutorAtomBaseData::Create},
    {"UI_TutorStart", &UI_TutorStart::Create},
    {"UI_TutorEnd", &UI_TutorEnd::Create},
    {"UI_TutorTouchUIObjet", &UI_TutorTouchUIObjet::Create},
    {"UI_TutorClickAreaUI", &UI_TutorClickAreaUI::Create},
    {"UI_TutorDelayTime", &UI_TutorDelayTime::Create},
    {"UI_TutorShowTips", &UI_TutorShowTips::Create},
    {"UI_TutorMoveCamera", &UI_TutorMoveCamera::Create},
    {"UI_TutorClickFogArea", &UI_TutorClickFogArea::Create},
    {"UI_TutorClickTutorTip", &UI_TutorClickTutorTip::Create},
    {"UI_TutorClickDialogue", &UI_TutorClickDialogue::Create},
    {"UI_TutorMergeClick", &UI_TutorMergeClick::Create},
    {"UI_TutorMergeTarget", &UI_TutorMergeTarget::Create},
    {"UI_TutorMergeHarvest", &UI_TutorMergeHarvest::Create},
    {"UI_TutorUnlockUI", &UI_TutorUnlockUI::Create},
};

// Steps keep the order of the file, because they are fetched by index. One unknown step class
// fails the whole load instead of being left out, which would shift the index of every later step.
Shared<UI_TutorAtomData> ParseTutorial(const engine::Json& json) {
    auto tutorial = MakeShared<UI_TutorAtomData>(json.GetString("Name"), json.GetString("Description"));
    for (const engine::Json& stepJson : json["dataList_"].Items()) {
        const std::string type = stepJson.GetString("type");
        Shared<UI_TutorAtomBaseData> step = CreateTutorStep(type);
        if (!step)
            throw std::runtime_error(
                fmt::format("tutorial {} has a step of the unknown class \"{}\"", tutorial->Name, type));
        // The step starts with its defaults and then reads its own fields, so this loop needs no
        // knowledge of what the classes hold.
        step->Read(stepJson);
        tutorial->dataList_.push_back(std::move(step));
    }
    return tutorial;
}

} // namespace

Shared<UI_TutorAtomBaseData> CreateTutorStep(std::string_view className) {
    for (const StepClass& stepClass : kStepClasses) {
        if (stepClass.name == className)
            return stepClass.create();
    }
    return nullptr;
}

// --- One tutorial ---

Shared<UI_TutorAtomBaseData> UI_TutorAtomData::GetDataByIndex(int index) const {
    // With three steps, indexes 0 to 2 give a step, while -1 and 3 give null. The range is tested
    // first because the vector's own indexing does not check it.
    return index >= 0 && index < GetDataCount() ? dataList_[index] : nullptr;
}

Shared<UI_TutorAtomData> UI_TutorAtomData::Clone(std::string name, std::string des) const {
    auto copy = MakeShared<UI_TutorAtomData>(std::move(name), std::move(des));
    // Steps are cloned, not shared, so the two tutorials don't hold the same step objects.
    for (const auto& step : dataList_)
        copy->dataList_.push_back(step->Clone());
    return copy;
}

// --- All of them ---

std::string UI_TutorData::Address() {
    return CoreDataAddress(DataFileName);
}

Task<Shared<UI_TutorData>> UI_TutorData::GetData() {
    const engine::AssetHandle request = engine::Assets::LoadAsync<engine::TextAsset>(Address());
    co_await request.Completion();
    const Shared<engine::TextAsset> file = request.Result<engine::TextAsset>();
    // The handle can be released here because `file` holds its own reference to the asset while
    // the text is parsed.
    request.Release();
    if (!file)
        co_return nullptr;
    Shared<UI_TutorData> data = Parse(file->text);
    data->Init();
    co_return data;
}

// Fills the list only. Lookups by name find nothing until Init has run on the result.
Shared<UI_TutorData> UI_TutorData::Parse(std::string_view text) {
    const engine::Json json = engine::Json::Parse(text);
    auto data = MakeShared<UI_TutorData>();
    for (const engine::Json& tutorial : json["dataList_"].Items())
        data->dataList_.push_back(ParseTutorial(tutorial));
    return data;
}

void UI_TutorData::Init() {
    // Clearing first lets Init run again without taking its own earlier entries for duplicates.
    // Below, emplace leaves an existing entry alone and reports false, which is how a repeated
    // name is noticed.
    dataDic_.clear();
    for (const auto& tutorial : dataList_) {
        if (!dataDic_.emplace(tutorial->Name, tutorial).second)
            throw std::runtime_error(fmt::format("two tutorials are called {}", tutorial->Name));
    }
}

Shared<UI_TutorAtomData> UI_TutorData::GetTutorAtomData(const std::string& name) const {
    const auto found = dataDic_.find(name);
    return found == dataDic_.end() ? nullptr : found->second;
}

bool UI_TutorData::AddTutorAtomData(const std::string& name, const std::string& des) {
    if (IsDataNameExist(name))
        return false;
    auto tutorial = MakeShared<UI_TutorAtomData>(name, des);
    dataList_.push_back(tutorial);
    dataDic_[name] = tutorial;
    return true;
}

void UI_TutorData::RenameTutorAtomData(const std::string& srcName, const std::string& newName, const std::string& des) {
    const auto found = dataDic_.find(srcName);
    if (found == dataDic_.end())
        return;
    // This reference is taken before the erase, which destroys the map entry and would leave
    // `found` dangling. Because the old key goes before the new one is set, a rename to the same
    // name works too and just changes the description.
    const Shared<UI_TutorAtomData> tutorial = found->second;
    tutorial->Name = newName;
    tutorial->Description = des;
    dataDic_.erase(found);
    dataDic_[newName] = tutorial;
}

void UI_TutorData::CloneAndAddTutorAtomDataByName(const std::string& srcName, const std::string& desName,
                                                  const std::string& des) {
    const Shared<UI_TutorAtomData> source = GetTutorAtomData(srcName);
    if (!source)
        return;
    const Shared<UI_TutorAtomData> copy = source->Clone(desName, des);
    dataList_.push_back(copy);
    dataDic_[desName] = copy;
}

bool UI_TutorData::DeleteTutorData(const std::string& name) {
    // The erase gives the number of entries removed, so 0 means an unknown name and the list stays
    // untouched.
    if (!dataDic_.erase(name))
        return false;
    const auto first = std::ranges::find(dataList_, name, &UI_TutorAtomData::Name);
    if (first != dataList_.end())
        dataList_.erase(first);
    return true;
}

} // namespace QelmCore
