#pragma once

#include "core/containers/singleton.h"
#include "engine/prelude.h"
#include "settings/text/localization_components.h"

#include <set>

enum class TextTypeID { Text, LocKey };

// Short messages that rise over everything and fade. Several can show at once, each on a row of its own.
class Toast : public Singleton<Toast> {
public:
    // All toasts look alike, whatever the colour.
    void ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor, TextTypeID typeID = TextTypeID::Text);
    // News of the garden, such as a discovery: the same toast, but it gives way at once to a panel that opens over it.
    void ShowNews(const std::string& text);

    // Takes the free row nearest the middle; when none is free, the middle one is shared.
    int ChooseIndex();
    void ReleaseIndex(int index) { tipCountInShow.erase(index); }

private:
    Task<> Present(std::string text, bool givesWayToPanels);

    std::set<int> tipCountInShow;
};
