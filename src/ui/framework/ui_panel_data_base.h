#pragma once

#include "engine/prelude.h"

enum class UIShowLayer { Main, Popup, Top, Loading, MostTop };

// A request to show a panel.
class UIPanelDataBase {
public:
    UIPanelDataBase(std::string prefabName, UIShowLayer layer)
        : UIPrefabName(std::move(prefabName)), UIShowLayer_(EnumName(layer)) {}
    virtual ~UIPanelDataBase() = default;

    std::string UIPrefabName;
    std::string UIShowLayer_;
};
