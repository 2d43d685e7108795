#pragma once

#include "core/containers/singleton.h"
#include "engine/prelude.h"
#include "settings/text/localization_components.h"

namespace engine {
class Camera;
class RectTransform;
class Renderer;
} // namespace engine

#include <functional>
#include <optional>
#include <set>

enum class TextTypeID { Text, LocKey };

// Short messages that rise over everything and fade. Several can show at once, each on a row of its own.
class Toast : public Singleton<Toast> {
public:
    // All toasts look alike, whatever the colour. One over a panel shows in a row clear of its words, where there is
    // one.
    void ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor, TextTypeID typeID = TextTypeID::Text);
    // News of the garden, such as a discovery: the same toast, but it gives way at once to a panel that opens over it,
    // and is told again once the panels have closed when it had not stood half its time. It stands in a row of its
    // own on the screen, and waits its turn for one while the rows are taken.
    // While a view that keeps news off is up, it waits until that has gone, and comes after what follows it. News of
    // something in the garden, such as what a merge made, keeps clear of it, shown by `camera`, while it is told.
    void ShowNews(const std::string& text, const Ref<SceneObject>& about = nullptr,
                  const Ref<engine::Camera>& camera = nullptr);
    // The same, with its words written afresh each time it comes on the screen, so that news that waited behind a
    // panel is told in the language chosen meanwhile.
    void ShowNews(std::function<std::string()> words, const Ref<SceneObject>& about = nullptr,
                  const Ref<engine::Camera>& camera = nullptr);
    // A view that is no panel, and tells of the news itself, such as the letter that comes with a photo, or that
    // darkens the screen, as a lesson does about what it asks for: news stays off the screen while it is active, and
    // what was showing makes way for it and comes again afterwards.
    void KeepNewsOffWhileShown(const Ref<SceneObject>& view);

    // A view in the garden that toasts keep clear of while it shows, such as what an elf says, with the camera that
    // shows it. A view without a rectangle transform is kept clear of where its renderer draws. A view of the
    // interface, such as what a guide says, has its rectangle on the screen already and is given no camera.
    void KeepClearOf(const Ref<SceneObject>& view, const Ref<engine::Camera>& camera);
    void StopKeepingClearOf(const Ref<SceneObject>& view);

    // Takes the first free row from the middle outwards, above before below: 0, 1, -1, 2, -2 ...; when none is free,
    // the middle one is shared.
    int ChooseIndex();
    void ReleaseIndex(int index) { tipCountInShow.erase(index); }

private:
    // How a toast's time ended. News that comes to lie over words said in the garden makes way for them, once.
    enum class Ending { Lived, PanelOver, KeptOff, MadeWay };

    struct KeptClear {
        Ref<SceneObject> view;
        Ref<engine::Camera> camera;
        // What its rectangle is measured by, found again only once the view's tree has changed: every toast of a
        // crowd of news looks for them in each view every tenth of a second.
        std::uint64_t structure = 0;
        Ref<engine::RectTransform> transform;
        Ref<engine::Renderer> renderer;
    };

    Task<> TellNews(std::function<std::string()> words, KeptClear about);
    std::optional<int> ChooseRow(const Ref<SceneObject>& toast, bool isNews);
    // Among the rows for which `covers` tells how much the toast would hide of what it must leave in sight, in square
    // pixels, with no toast in them or beside them: the first that hides nothing, or else the one that hides least;
    // none when it tells of none such, as of rows off the screen, and, with `waitForClear`, while a row that would
    // hide nothing is taken.
    std::optional<int> TakeRow(const std::function<std::optional<float>(int row)>& covers, bool waitForClear = false);
    Task<Ending> Present(std::string text, bool isNews, bool mayMakeWay = true);
    bool LiesOverAView(const Ref<SceneObject>& toast, int row);
    bool RowIsFree(int row) const;
    bool NewsIsKeptOff();
    std::vector<Rect> ViewsToKeepClearOf();

    std::set<int> tipCountInShow;
    // The news that waits for a row, in the order that it came.
    std::vector<int> m_newsWaiting;
    int m_nextNewsTicket = 0;
    std::vector<Ref<SceneObject>> m_newsKeptOffBy;
    std::vector<KeptClear> m_keptClearOf;
};
