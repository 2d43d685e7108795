#include "ui/framework/toast.h"

#include "engine/async/wait.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"

#include <array>
#include <limits>
#include <optional>

using engine::Axes, engine::CanvasGroup, engine::Tweens;

namespace {

constexpr auto kTemplate = "FloatingTextPro_InfoNormal_Tip";
constexpr int kRowsEachWay = 6;
constexpr float kRowHeight = 100;
constexpr float kMargin = 40;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLifeSeconds = 3.5f;
constexpr float kGiveWaySeconds = 0.15f;
constexpr float kLookSeconds = 0.1f; // how often news looks for a panel over it
// After a view that kept news off, what follows it, such as a letter's story, has this long to open first.
constexpr float kAfterKeptOffSeconds = 0.5f;

void Fill(const SceneObject& toast, const std::string& text) {
    const auto label = toast.GetComponentInChildren<engine::Text>();
    const auto background = toast.GetComponentInChildren<engine::Image>();
    label->SetText(text);
    background->GetRectTransform()->SetSize(label->PreferredSize(label->GetRectTransform()->Width()) + kMargin);
    background->SetEnabled(true);
}

engine::Tween Rise(const Ref<SceneObject>& toast) {
    return Tweens::LocalMove(toast, {0, kRowHeight / 2, 0}, 0.5f, Axes::Y).SetRelative();
}

// Where a toast lies on the screen at a height in rows.
Rect RectAt(const Ref<SceneObject>& toast, float rows) {
    const auto background = toast->GetComponentInChildren<engine::Image>()->GetRectTransform();
    const Vector3 was = toast->LocalPosition();
    toast->SetLocalPosition({0, rows * kRowHeight, 0});
    const Rect shown = background->ScreenRect();
    toast->SetLocalPosition(was);
    return shown;
}

// Where a toast lies on the screen over its life in a row: it rises twice, by half a row each time.
Rect RectOverLife(const Ref<SceneObject>& toast, int row) {
    return RectAt(toast, static_cast<float>(row)).Union(RectAt(toast, static_cast<float>(row + 1)));
}

// Where it stands to be read, between its two rises.
Rect RectAtRest(const Ref<SceneObject>& toast, int row) {
    return RectAt(toast, static_cast<float>(row) + 0.5f);
}

bool NoneOverlaps(const std::vector<Rect>& rects, const Rect& shown) {
    return std::ranges::none_of(rects, [&](const Rect& rect) { return rect.Overlaps(shown); });
}

// How much of these rectangles it hides, in square pixels.
float AreaCovered(const std::vector<Rect>& rects, const Rect& shown) {
    float area = 0;
    for (const Rect& rect : rects) {
        const Rect common = rect.Intersection(shown);
        area += std::max(0.0f, common.width) * std::max(0.0f, common.height);
    }
    return area;
}

// Where the words of the panel on top stand on the screen, which a toast shown over it leaves to be read.
std::vector<Rect> WordsOfTopPanel() {
    const std::vector<Ref<UIBase>>& stack = UISystem::Instance().Stack();
    const Ref<UIBase> top = stack.empty() ? nullptr : stack.back();
    const Ref<engine::Canvas> canvas = top ? engine::Canvas::RootOf(top->Object()) : nullptr;
    if (!canvas)
        return {};
    const engine::Affine toScreen = canvas->ScreenTransform();
    std::vector<Rect> words;
    for (const Ref<engine::Text>& label : top->Object()->GetComponentsInChildren<engine::Text>()) {
        if (label->IsActiveAndEnabled() && !label->GetText().empty())
            words.push_back(
                (toScreen * engine::Affine::From(label->Object()->WorldMatrix())).Around(label->WordsRect()));
    }
    return words;
}

bool OnTheScreen(const Rect& shown) {
    const Rect screen = engine::Screen::SafeArea();
    return shown.x >= screen.x && shown.y >= screen.y && shown.XMax() <= screen.XMax() && shown.YMax() <= screen.YMax();
}

void Animate(const Ref<SceneObject>& toast, int row) {
    const auto group = toast->GetOrAddComponent<CanvasGroup>();
    Tweens::KillOn(toast);
    Tweens::KillOn(group);
    toast->SetLocalPosition({0, static_cast<float>(row) * kRowHeight, 0});
    group->alpha = 0;
    Tweens::Fade(group, 1, kFadeSeconds);
    Rise(toast).OnComplete([toast, group] {
        Rise(toast).SetDelay(2);
        Tweens::Fade(group, 0, kFadeSeconds).SetDelay(2.2f);
    });
}

} // namespace

void Toast::ShowTip(const std::string& textOrLocKey, InfoTextColorID, TextTypeID typeID) {
    if (!textOrLocKey.empty())
        Present(typeID == TextTypeID::LocKey ? ScriptLocalization::Get(textOrLocKey) : textOrLocKey, false);
}

void Toast::ShowNews(const std::string& text, const Ref<SceneObject>& about, const Ref<engine::Camera>& camera) {
    if (!text.empty())
        ShowNews([text] { return text; }, about, camera);
}

void Toast::ShowNews(std::function<std::string()> words, const Ref<SceneObject>& about,
                     const Ref<engine::Camera>& camera) {
    if (words)
        TellNews(std::move(words), {about, camera});
}

void Toast::KeepNewsOffWhileShown(const Ref<SceneObject>& view) {
    if (view)
        m_newsKeptOffBy.push_back(view);
}

bool Toast::NewsIsKeptOff() {
    std::erase_if(m_newsKeptOffBy, [](const Ref<SceneObject>& view) { return !view || !view->IsActiveInHierarchy(); });
    return !m_newsKeptOffBy.empty();
}

Task<> Toast::TellNews(std::function<std::string()> words, KeptClear about) {
    // What the news tells of is kept clear of for as long as it is told, however that ends.
    struct Told {
        Toast& toast;
        const KeptClear& about;
        ~Told() {
            const auto kept = std::ranges::find_if(toast.m_keptClearOf, [this](const KeptClear& kept) {
                return kept.view == about.view && kept.camera == about.camera;
            });
            if (kept != toast.m_keptClearOf.end())
                toast.m_keptClearOf.erase(kept);
        }
    };
    std::optional<Told> told;
    if (about.view && about.camera) {
        KeepClearOf(about.view, about.camera);
        told.emplace(*this, about);
    }
    bool mayMakeWay = true;
    for (;;) {
        if (NewsIsKeptOff()) {
            co_await WaitUntil([this] { return !NewsIsKeptOff(); });
            co_await WaitSeconds(kAfterKeptOffSeconds);
            // A panel that came after the view has the screen first, as it would have had before the news.
            if (UISystem::Instance().HasUIShow()) {
                UISystem::Instance().TryShowTipActionWithoutUI(
                    true, [words, about] { Toast::Instance().ShowNews(words, about.view, about.camera); });
                co_return;
            }
            continue; // another view may have come meanwhile
        }
        const std::string text = words();
        if (text.empty())
            co_return;
        const Ending ending = co_await Present(text, true, mayMakeWay);
        if (ending == Ending::MadeWay) {
            mayMakeWay = false; // it comes again in a row clear of the words, where there is one
            continue;
        }
        if (ending == Ending::PanelOver) {
            // A panel that opened over it before it could be read, such as a lesson's tip after the merge that found
            // something new, has the screen first, and the news is told once the panels have closed.
            UISystem::Instance().TryShowTipActionWithoutUI(
                true, [words, about] { Toast::Instance().ShowNews(words, about.view, about.camera); });
            co_return;
        }
        if (ending != Ending::KeptOff)
            co_return;
    }
}

Task<Toast::Ending> Toast::Present(std::string text, bool isNews, bool mayMakeWay) {
    const auto toast = co_await UIPoolManager::Instance()->Spawn(kTemplate, UISystem::Instance().ugui_mostTopTran());
    if (!toast)
        co_return Ending::Lived;
    Fill(*toast, text);
    // It fades in from the next frame on: its pictures are read meanwhile.
    pictures_ahead::Read(*toast);
    pictures_ahead::AwaitReadIfLateResultsWaited(*toast);
    std::optional<int> row;
    Ending ending = Ending::Lived;
    if (!isNews) {
        row = ChooseRow(toast, false);
    } else {
        // News that finds no row of the screen free waits for one, after the news that came before it, rather than
        // stand over another; a panel or a view that keeps news off sends it back to be told after them.
        struct Waiting {
            Toast& toast;
            int ticket;
            ~Waiting() { std::erase(toast.m_newsWaiting, ticket); }
        } waiting{*this, m_nextNewsTicket++};
        m_newsWaiting.push_back(waiting.ticket);
        while (!(m_newsWaiting.front() == waiting.ticket && (row = ChooseRow(toast, true)))) {
            toast->SetActive(false);
            co_await WaitSeconds(kLookSeconds);
            ending = UISystem::Instance().HasUIShow() ? Ending::PanelOver
                     : NewsIsKeptOff()                ? Ending::KeptOff
                                                      : Ending::Lived;
            if (ending != Ending::Lived || !toast) {
                if (toast)
                    UIPoolManager::Instance()->UnSpawn(kTemplate, toast);
                co_return ending;
            }
        }
        toast->SetActive(true);
    }
    Animate(toast, *row);
    if (!isNews) {
        co_await WaitSeconds(kLifeSeconds);
    } else {
        for (float shown = 0; shown < kLifeSeconds; shown += kLookSeconds) {
            co_await WaitSeconds(kLookSeconds);
            ending = UISystem::Instance().HasUIShow()           ? Ending::PanelOver
                     : NewsIsKeptOff()                          ? Ending::KeptOff
                     : mayMakeWay && LiesOverAView(toast, *row) ? Ending::MadeWay
                                                                : Ending::Lived;
            if (ending == Ending::Lived)
                continue;
            if (ending == Ending::PanelOver && shown >= kLifeSeconds / 2)
                ending = Ending::Lived; // it has been read by then, and gives way for good
            if (toast) {
                const auto group = toast->GetOrAddComponent<CanvasGroup>();
                Tweens::KillOn(toast);
                Tweens::KillOn(group);
                Tweens::Fade(group, 0, kGiveWaySeconds);
                co_await WaitSeconds(kGiveWaySeconds);
            }
            break;
        }
    }
    if (toast)
        UIPoolManager::Instance()->UnSpawn(kTemplate, toast);
    ReleaseIndex(*row);
    co_return ending;
}

// What it tells of in the garden is kept clear of all its life; the words of a panel under it while it is read. News
// takes a row wholly on the screen, with none taken beside it, or none: only a screen too small for any shares one.
// While a row that would hide nothing is another toast's, news waits for it rather than take one over what it keeps
// clear of, such as the meters of healing land.
std::optional<int> Toast::ChooseRow(const Ref<SceneObject>& toast, bool isNews) {
    const std::vector<Rect> views = ViewsToKeepClearOf();
    const std::vector<Rect> words = WordsOfTopPanel();
    if (!isNews && views.empty() && words.empty())
        return ChooseIndex();
    bool anyOnTheScreen = false;
    const std::optional<int> row = TakeRow(
        [&](int at) -> std::optional<float> {
            const Rect life = RectOverLife(toast, at);
            if (!OnTheScreen(life))
                return std::nullopt;
            anyOnTheScreen = true;
            return AreaCovered(views, life) + AreaCovered(words, RectAtRest(toast, at));
        },
        isNews);
    if (row || (isNews && anyOnTheScreen))
        return row;
    return ChooseIndex();
}

void Toast::KeepClearOf(const Ref<SceneObject>& view, const Ref<engine::Camera>& camera) {
    if (view && (camera || view->GetComponent<engine::RectTransform>()))
        m_keptClearOf.push_back({view, camera});
}

void Toast::StopKeepingClearOf(const Ref<SceneObject>& view) {
    std::erase_if(m_keptClearOf, [&view](const KeptClear& kept) { return kept.view == view; });
}

std::vector<Rect> Toast::ViewsToKeepClearOf() {
    std::erase_if(m_keptClearOf, [](const KeptClear& kept) { return !kept.view || !kept.view->IsActiveInHierarchy(); });
    std::vector<Rect> rects;
    for (KeptClear& kept : m_keptClearOf) {
        const auto& [view, camera, structure, transform, renderer] = kept;
        if (structure != view->TreeStructureVersion() || (transform ? !transform : !renderer)) {
            kept.structure = view->TreeStructureVersion();
            kept.transform = view->GetComponent<engine::RectTransform>();
            kept.renderer = kept.transform ? nullptr : view->GetComponentInChildren<engine::Renderer>();
        }
        if (!camera) {
            if (transform)
                rects.push_back(transform->ScreenRect());
            continue;
        }
        std::array<Vector3, 4> corners;
        if (transform) {
            corners = transform->WorldCorners();
        } else if (renderer) {
            const Bounds drawn = renderer->WorldBounds();
            const Vector3 low = drawn.Min(), high = drawn.Max();
            corners = {low, Vector3(low.x, high.y, low.z), high, Vector3(high.x, low.y, low.z)};
        } else {
            continue;
        }
        Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (const Vector3& corner : corners) {
            const Vector2 point(camera->WorldToScreenPoint(corner));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        rects.push_back(Rect::FromMinMax(min, max));
    }
    return rects;
}

bool Toast::LiesOverAView(const Ref<SceneObject>& toast, int row) {
    if (!toast)
        return false;
    return !NoneOverlaps(ViewsToKeepClearOf(), RectOverLife(toast, row));
}

// A toast rises by a row over its life, into the row above: rows next to a shown one are left free, or the lower of
// two would rise into the upper as it fades.
bool Toast::RowIsFree(int row) const {
    return !tipCountInShow.contains(row - 1) && !tipCountInShow.contains(row) && !tipCountInShow.contains(row + 1);
}

// `covers` hears of every row whether or not it is free, so that it can tell which lie on the screen.
std::optional<int> Toast::TakeRow(const std::function<std::optional<float>(int row)>& covers, bool waitForClear) {
    std::optional<int> least;
    bool clearButTaken = false;
    float leastCovered = std::numeric_limits<float>::max();
    for (int distance = 0; distance <= kRowsEachWay; ++distance) {
        for (const int side : {1, -1}) {
            if (distance == 0 && side < 0)
                continue; // the middle row once
            const int row = side * distance;
            const std::optional<float> covered = covers(row);
            if (!covered)
                continue;
            if (!RowIsFree(row)) {
                clearButTaken = clearButTaken || *covered <= 0;
                continue;
            }
            if (*covered <= 0) {
                tipCountInShow.insert(row);
                return row;
            }
            if (*covered < leastCovered) {
                least = row;
                leastCovered = *covered;
            }
        }
    }
    if (waitForClear && clearButTaken)
        return std::nullopt;
    if (least)
        tipCountInShow.insert(*least);
    return least;
}

int Toast::ChooseIndex() {
    for (int distance = 0; distance <= kRowsEachWay; ++distance) {
        for (const int row : {distance, -distance}) {
            if (tipCountInShow.insert(row).second)
                return row;
        }
    }
    return 0;
}
