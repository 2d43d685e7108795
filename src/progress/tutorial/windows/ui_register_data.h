#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"

#include <vector>

namespace QelmCore {

// The data files of the core library's windows, in its data folder.
std::string CoreDataAddress(std::string_view fileName);

struct UI_LayerRegisterAtomData {
    std::string registName_; // the layer's name
    std::string description_;
};

// The named layers of windows, in order.
class UI_LayerRegisterData : public engine::SharedObject {
public:
    static constexpr const char* DataFileName = "UI_LayerRegisterData.asset";
    // None when there is no file.
    static Shared<UI_LayerRegisterData> getData();
    static Shared<UI_LayerRegisterData> Parse(std::string_view text);

    void AddNewAtomData(const std::string& registName, const std::string& des);
    bool IsDataRegisted(const std::string& registName) const;

    std::vector<UI_LayerRegisterAtomData> dataList_;
};

struct UI_SceneRegisterAtomData {
    // Deletions and moves do nothing for a layer or window that is not there.
    void deleteLayerDataByName(const std::string& name) { sceneLayerDic_.Remove(name); }
    void deleteWindowDataByName(const std::string& layer, const std::string& window);
    void moveForwardWindowDataByName(const std::string& layer, const std::string& window);
    void moveBackwardWindowDataByName(const std::string& layer, const std::string& window);

    engine::OrderedMap<std::string, std::vector<std::string>> sceneLayerDic_; // layer to its windows
    std::string scenePath_;
};

// Which windows each scene shows on each layer.
class UI_SceneRegisterData : public engine::SharedObject {
public:
    static constexpr const char* DataFileName = "UI_SceneRegisterData.asset";
    static Shared<UI_SceneRegisterData> getData();
    static Shared<UI_SceneRegisterData> Parse(std::string_view text);

    bool IsSceneRegisted(const std::string& scene) const;
    // Logs an error for a scene that has its entry already.
    void AddNewSceneRegisterAtomData(const std::string& scene);

    std::vector<UI_SceneRegisterAtomData> dataList_;
};

struct UI_WindowRegisterAtomData {
    UI_WindowRegisterAtomData(std::string name, std::string des, Ref<SceneObject> prefab);
    // A template without a canvas is no window.
    void OnWindowPrefabChanged();

    std::string registName_;
    Ref<SceneObject> windowPrefab_;
    std::string description_;
    bool invaildWindowPrefabData_ = false;
};

// The templates of the windows by name. Nothing reads it from a file.
class UI_WindowRegisterData : public engine::SharedObject {
public:
    static constexpr const char* DataFileName = "UI_WindowRegisterData.asset";

    const UI_WindowRegisterAtomData* getWindowRegisterAtomData(const std::string& name) const;
    void AddNewAtomData(const std::string& registName, const std::string& des, const Ref<SceneObject>& prefab);

    std::vector<UI_WindowRegisterAtomData> dataList_;
};

} // namespace QelmCore
