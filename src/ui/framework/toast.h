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
#include <map>
#include <optional>
#include <set>
#include <tuple>

enum class TextTypeID { Text, LocKey };

// Short messages that rise over everything and fade. Several can show at once, each on a row of its own.
class Toast : public Singleton<Toast> {
public:
    // All toasts look alike, whatever the colour. One over a panel shows in a row clear of its words, where there is
    // one.
    void ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor, TextTypeID typeID = TextTypeID::Text);
    // News of the garden, such as a discovery: the same toast, but it gives way at once to a panel that opens over it,
    // and is told again once the panels have closed when it had not stood half its time. It stands in a row of its
    // own on the screen, clear of the HUD's controls, and waits its turn for one while the rows are taken: news that
    // comes together, such as the discoveries of one merge, takes its rows together, in the order that it came, and
    // keeps them all its life.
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
    // A cover of the whole screen, such as the loading screen: no toast comes on the screen while it is up. What is
    // told meanwhile waits until it has gone, and news that was showing makes way and comes again afterwards.
    void KeepOffWhileCovered(const Ref<SceneObject>& cover);

    // A view in the garden that toasts keep clear of while it shows, such as what an elf says, with the camera that
    // shows it. A view without a rectangle transform is kept clear of where its renderer draws. A view of the
    // interface, such as what a guide says, has its rectangle on the screen already and is given no camera.
    void KeepClearOf(const Ref<SceneObject>& view, const Ref<engine::Camera>& camera);
    // A view in the garden that news leaves in sight only where that costs nothing else, such as a fog's goal: of two
    // rows as far from the middle that leave in sight all that news must and all that it tells of, it takes the one
    // clear of such a view; it never goes further for one, waits for one or makes way for such a view. On an upright
    // screen, which has rows to spare above and below the garden, news leaves it in sight as it does what it must.
    void KeepClearWhereItCan(const Ref<SceneObject>& view, const Ref<engine::Camera>& camera);
    void StopKeepingClearOf(const Ref<SceneObject>& view);

    // Takes the first free row from the middle outwards, above before below: 0, 1, -1, 2, -2 ...; when none is free,
    // the middle one is shared.
    int ChooseIndex();
    void ReleaseIndex(int index) {
        tipCountInShow.erase(index);
        m_rowTaken.erase(index);
    }

private:
    // How a toast's time ended. News that comes to lie over words said in the garden makes way for them, once.
    enum class Ending { Lived, PanelOver, KeptOff, MadeWay };

    struct KeptClear {
        Ref<SceneObject> view;
        Ref<engine::Camera> camera;
        // What a piece of news tells of, which news keeps clear of as it takes a row where the screen has room, but
        // makes no way for.
        bool toldOf = false;
        // Left in sight only where that costs nothing else.
        bool whereItCan = false;
        // What its rectangle is measured by, found again only once the view's tree has changed: every toast of a
        // crowd of news looks for them in each view every tenth of a second.
        std::uint64_t structure = 0;
        Ref<engine::RectTransform> transform;
        Ref<engine::Renderer> renderer;
    };

    // Where a view kept clear of stands on the screen this frame.
    struct ViewShown {
        Ref<SceneObject> view;
        Rect rect;
        bool toldOf = false;
        bool whereItCan = false;
    };

    void Keep(KeptClear kept);
    Task<> TellNews(std::function<std::string()> words, KeptClear about);
    Task<> TellTip(std::string text);
    std::optional<int> ChooseRow(const Ref<SceneObject>& toast, bool isNews);
    // The first row of the middle-outwards order that no toast has taken and that leaves the HUD's controls in sight,
    // as a toast that keeps clear of nothing else takes; none when every such row is taken.
    std::optional<int> ChooseIndexClearOf(const Ref<SceneObject>& toast, const std::vector<Rect>& controls);
    int ChooseIndex(float height);
    // How much a toast in a row would hide, in square pixels: of what it must leave in sight, and of what news tells
    // of, which it leaves in sight where it can.
    struct Covered {
        float kept = 0;
        float toldOf = 0;
        float whereItCan = 0; // of what it leaves in sight only where that costs nothing else

        bool operator<(const Covered& other) const {
            return std::tuple(kept, toldOf, whereItCan) < std::tuple(other.kept, other.toldOf, other.whereItCan);
        }
    };
    // Among the rows for which `covers` tells how much the toast would hide, with no toast in them or beside them but
    // those that rise with it: the first that hides nothing (of two as far from the middle, the one that also leaves in
    // sight what is left in sight where it can), or else the one that hides least of what it must leave in sight, then
    // of what news tells of and then of the rest; none when it tells of none such, as of rows off the screen, and,
    // with `waitForClear`, while a row that would hide nothing that it must leave in sight is taken and no free one
    // is. `height` is the toast's own, in the units of rows.
    std::optional<int> TakeRow(const std::function<std::optional<Covered>(int row)>& covers, float height,
                               bool waitForClear = false);
    Task<Ending> Present(std::string text, bool isNews, bool mayMakeWay = true);
    // Whether it has come to lie over a view that it must make way for: one that is no other news' subject, and that
    // it was not placed over, for want of a clear row, when it took its own.
    bool LiesOverAView(const Ref<SceneObject>& toast, int row, const std::vector<Ref<SceneObject>>& placedOver);
    std::vector<Ref<SceneObject>> ViewsUnder(const Ref<SceneObject>& toast, int row);
    bool RowIsFree(int row, float height) const;
    void Take(int row, float height);
    bool NewsIsKeptOff();
    bool IsCovered();
    std::vector<ViewShown> ViewsToKeepClearOf();

    std::set<int> tipCountInShow;
    // When each row was taken, by the game's clock, and how high its toast is: toasts that rise together may stand in
    // rows next to each other.
    struct RowTaken {
        float at = 0;
        float height = 0;
    };
    std::map<int, RowTaken> m_rowTaken;
    // The news that waits for a row, in the order that it came.
    std::vector<int> m_newsWaiting;
    int m_nextNewsTicket = 0;
    std::vector<Ref<SceneObject>> m_newsKeptOffBy;
    std::vector<Ref<SceneObject>> m_covers;
    std::vector<KeptClear> m_keptClearOf;
};
