#include "ui/framework/toast.h"

#include "engine/async/wait.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui.h"
#include "engine/math/ease.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/keep_clear_of_hud.h"

#include <algorithm>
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
constexpr float kRiseSeconds = 0.5f;
constexpr engine::Ease kRiseEase = engine::Ease::OutQuad;
// After a view that kept news off, what follows it, such as a letter's story, has this long to open first.
constexpr float kAfterKeptOffSeconds = 0.5f;

// The widest line of a toast's words, where the screen has room for it: as its template lays the label out, which a
// toast from the pool no longer tells, since each fill sets the width for its screen.
float WidestLine() {
    const Ref<SceneObject> laidOut = engine::Templates::Load(kTemplate);
    const auto label = laidOut ? laidOut->GetComponentInChildren<engine::Text>() : nullptr;
    return label ? label->GetRectTransform()->Width() : 0;
}

void Fill(const SceneObject& toast, const std::string& text) {
    const auto label = toast.GetComponentInChildren<engine::Text>();
    const auto background = toast.GetComponentInChildren<engine::Image>();
    // On a screen narrower than that, as an upright phone's is, the words wrap within its edges rather than run past
    // them, their background's margin and all.
    float line = WidestLine();
    if (const auto layer = toast.Parent() ? toast.Parent()->GetComponent<engine::RectTransform>() : nullptr;
        layer && layer->Width() > 0)
        line = std::min(line, layer->Width() - 2 * kMargin);
    label->GetRectTransform()->SetWidth(line);
    label->SetText(text);
    background->GetRectTransform()->SetSize(label->PreferredSize(label->GetRectTransform()->Width()) + kMargin);
    background->SetEnabled(true);
}

engine::Tween Rise(const Ref<SceneObject>& toast) {
    return Tweens::LocalMove(toast, {0, kRowHeight / 2, 0}, kRiseSeconds, Axes::Y).SetRelative().SetEase(kRiseEase);
}

// How far at most a toast that took its row `seconds` before another has risen past it as both rise: the most that it
// gains on the other, at the start of each rise, where the ease is fastest.
float LeadOver(float seconds) {
    return kRowHeight / 2 * engine::Evaluate(kRiseEase, std::clamp(seconds / kRiseSeconds, 0.0f, 1.0f));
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

float HeightOf(const Ref<SceneObject>& toast) {
    return toast->GetComponentInChildren<engine::Image>()->GetRectTransform()->Height();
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
    if (textOrLocKey.empty())
        return;
    std::string text = typeID == TextTypeID::LocKey ? ScriptLocalization::Get(textOrLocKey) : textOrLocKey;
    if (IsCovered())
        TellTip(std::move(text));
    else
        Present(std::move(text), false);
}

Task<> Toast::TellTip(std::string text) {
    co_await WaitUntil([this] { return !IsCovered(); });
    co_await WaitSeconds(kAfterKeptOffSeconds);
    co_await Present(std::move(text), false);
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

void Toast::KeepOffWhileCovered(const Ref<SceneObject>& cover) {
    if (cover && std::ranges::find(m_covers, cover) == m_covers.end())
        m_covers.push_back(cover);
}

bool Toast::IsCovered() {
    std::erase_if(m_covers, [](const Ref<SceneObject>& view) { return !view || !view->IsActiveInHierarchy(); });
    return !m_covers.empty();
}

bool Toast::NewsIsKeptOff() {
    std::erase_if(m_newsKeptOffBy, [](const Ref<SceneObject>& view) { return !view || !view->IsActiveInHierarchy(); });
    return IsCovered() || !m_newsKeptOffBy.empty();
}

Task<> Toast::TellNews(std::function<std::string()> words, KeptClear about) {
    // What the news tells of is kept clear of for as long as it is told, however that ends.
    struct Told {
        Toast& toast;
        const KeptClear& about;
        ~Told() {
            const auto kept = std::ranges::find_if(toast.m_keptClearOf, [this](const KeptClear& kept) {
                return kept.toldOf && kept.view == about.view && kept.camera == about.camera;
            });
            if (kept != toast.m_keptClearOf.end())
                toast.m_keptClearOf.erase(kept);
        }
    };
    std::optional<Told> told;
    if (about.view && about.camera) {
        about.toldOf = true;
        Keep(about);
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
    // News takes its turn as it comes, before its toast is made, so that news told together keeps its order however
    // long each toast takes to come from the pool. News that finds no row of the screen free waits for one, after the
    // news that came before it, rather than stand over another; a panel or a view that keeps news off sends it back
    // to be told after them.
    struct Waiting {
        Toast& toast;
        int ticket;
        Waiting(Toast& toast, int ticket) : toast(toast), ticket(ticket) { toast.m_newsWaiting.push_back(ticket); }
        ~Waiting() { std::erase(toast.m_newsWaiting, ticket); }
    };
    std::optional<Waiting> waiting;
    if (isNews)
        waiting.emplace(*this, m_nextNewsTicket++);
    const auto toast = co_await UIPoolManager::Instance()->Spawn(kTemplate, UISystem::Instance().ugui_mostTopTran());
    if (!toast)
        co_return Ending::Lived;
    Fill(*toast, text);
    // It fades in from the next frame on: its pictures are read meanwhile.
    pictures_ahead::Read(*toast);
    pictures_ahead::AwaitReadIfLateResultsWaited(*toast);
    std::optional<int> row;
    // What it was placed over for want of a clear row, which it does not make way for.
    std::vector<Ref<SceneObject>> placedOver;
    Ending ending = Ending::Lived;
    if (!isNews) {
        row = ChooseRow(toast, false);
    } else {
        // News that comes together, as the discoveries of one merge do, takes its rows a frame later, once all of it
        // has said what it keeps clear of: each takes its row once, clear of what the others tell of where the
        // screen has room, and stands there all its life. The news first in turn that finds no row looks again a
        // little later; what comes after it looks each frame, so that it takes its row in the same frame.
        toast->SetActive(false);
        for (bool first = false;;) {
            co_await (first ? WaitSeconds(kLookSeconds) : WaitFrame());
            ending = UISystem::Instance().HasUIShow() ? Ending::PanelOver
                     : NewsIsKeptOff()                ? Ending::KeptOff
                                                      : Ending::Lived;
            if (ending != Ending::Lived || !toast) {
                if (toast)
                    UIPoolManager::Instance()->UnSpawn(kTemplate, toast);
                co_return ending;
            }
            first = m_newsWaiting.front() == waiting->ticket;
            if (first && (row = ChooseRow(toast, true)))
                break;
        }
        waiting.reset();
        toast->SetActive(true);
        placedOver = ViewsUnder(toast, *row);
    }
    Animate(toast, *row);
    if (!isNews) {
        co_await WaitSeconds(kLifeSeconds);
    } else {
        for (float shown = 0; shown < kLifeSeconds; shown += kLookSeconds) {
            co_await WaitSeconds(kLookSeconds);
            ending = UISystem::Instance().HasUIShow()                       ? Ending::PanelOver
                     : NewsIsKeptOff()                                      ? Ending::KeptOff
                     : mayMakeWay && LiesOverAView(toast, *row, placedOver) ? Ending::MadeWay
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

// What news tells of in the garden is kept clear of all its life where the screen has room, its own and that of the
// news told with it; the words of a panel under it while it is read, and what it keeps clear of, such as what an elf
// says or the meters of healing land, come first. News takes a row wholly on the screen, with none taken beside it
// but by toasts that rise with it, or none: only a screen too small for any shares one. While a row that would hide
// none of those first things is another toast's, news waits for it rather than take one over them. Every toast
// leaves the HUD's controls in sight and within reach, such as the buttons along the bottom of the garden, in rows
// clear of them; only where the screen has none does it take the row that hides least of them too.
std::optional<int> Toast::ChooseRow(const Ref<SceneObject>& toast, bool isNews) {
    std::vector<Rect> kept, toldOf, whereItCan;
    for (const ViewShown& shown : ViewsToKeepClearOf()) {
        if (shown.whereItCan) {
            // An upright screen has rows to spare above and below the garden: there news waits for a row clear of it.
            if (isNews)
                (engine::Screen::IsUpright() ? kept : whereItCan).push_back(shown.rect);
        } else {
            (shown.toldOf ? toldOf : kept).push_back(shown.rect);
        }
    }
    const std::vector<Rect> words = WordsOfTopPanel();
    const std::vector<Rect>& controls = hud::ControlRects();
    if (!isNews && kept.empty() && toldOf.empty() && words.empty()) {
        if (const std::optional<int> row = ChooseIndexClearOf(toast, controls))
            return row;
        return ChooseIndex(HeightOf(toast));
    }
    const float height = HeightOf(toast);
    for (const bool overControls : {false, true}) {
        bool anyInSight = false;
        const std::optional<int> row = TakeRow(
            [&](int at) -> std::optional<Covered> {
                const Rect life = RectOverLife(toast, at);
                if (!OnTheScreen(life) || (!overControls && !NoneOverlaps(controls, life)))
                    return std::nullopt;
                anyInSight = true;
                return Covered{AreaCovered(kept, life) + AreaCovered(words, RectAtRest(toast, at)) +
                                   AreaCovered(controls, life),
                               AreaCovered(toldOf, life), AreaCovered(whereItCan, life)};
            },
            height, isNews);
        if (row || (isNews && anyInSight))
            return row;
    }
    return ChooseIndex(height);
}

std::optional<int> Toast::ChooseIndexClearOf(const Ref<SceneObject>& toast, const std::vector<Rect>& controls) {
    if (controls.empty())
        return std::nullopt;
    for (int distance = 0; distance <= kRowsEachWay; ++distance) {
        for (const int side : {1, -1}) {
            const int row = side * distance;
            if ((distance == 0 && side < 0) || tipCountInShow.contains(row))
                continue;
            const Rect life = RectOverLife(toast, row);
            if (OnTheScreen(life) && NoneOverlaps(controls, life)) {
                Take(row, HeightOf(toast));
                return row;
            }
        }
    }
    return std::nullopt;
}

void Toast::KeepClearOf(const Ref<SceneObject>& view, const Ref<engine::Camera>& camera) {
    if (view && (camera || view->GetComponent<engine::RectTransform>()))
        Keep({view, camera});
}

void Toast::KeepClearWhereItCan(const Ref<SceneObject>& view, const Ref<engine::Camera>& camera) {
    if (view && (camera || view->GetComponent<engine::RectTransform>()))
        Keep({view, camera, false, true});
}

// The views of a scene that has gone are otherwise dropped only as a toast next looks for a row: a garden left for a
// level and come back to again and again, its fogs' goals and floating words each kept clear of anew, gathered a list
// of them that held their handles for as long as no toast came.
void Toast::Keep(KeptClear kept) {
    std::erase_if(m_keptClearOf, [](const KeptClear& gone) { return !gone.view; });
    m_keptClearOf.push_back(std::move(kept));
}

void Toast::StopKeepingClearOf(const Ref<SceneObject>& view) {
    std::erase_if(m_keptClearOf, [&view](const KeptClear& kept) { return kept.view == view; });
}

std::vector<Toast::ViewShown> Toast::ViewsToKeepClearOf() {
    std::erase_if(m_keptClearOf, [](const KeptClear& kept) { return !kept.view || !kept.view->IsActiveInHierarchy(); });
    std::vector<ViewShown> shown;
    for (KeptClear& kept : m_keptClearOf) {
        const auto& [view, camera, toldOf, whereItCan, structure, transform, renderer] = kept;
        if (structure != view->TreeStructureVersion() || (transform ? !transform : !renderer)) {
            kept.structure = view->TreeStructureVersion();
            // A label in the garden has a rectangle of no size, which its words overrun: what it draws tells where.
            const Ref<engine::RectTransform> rect = view->GetComponent<engine::RectTransform>();
            kept.transform = rect && rect->HasExtent() ? rect : nullptr;
            kept.renderer = kept.transform ? nullptr : view->GetComponentInChildren<engine::Renderer>();
        }
        if (!camera) {
            if (transform)
                shown.push_back({view, transform->ScreenRect(), toldOf, whereItCan});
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
        shown.push_back({view, Rect::FromMinMax(min, max), toldOf, whereItCan});
    }
    return shown;
}

std::vector<Ref<SceneObject>> Toast::ViewsUnder(const Ref<SceneObject>& toast, int row) {
    const Rect life = RectOverLife(toast, row);
    std::vector<Ref<SceneObject>> under;
    for (const ViewShown& shown : ViewsToKeepClearOf()) {
        if (shown.rect.Overlaps(life))
            under.push_back(shown.view);
    }
    return under;
}

bool Toast::LiesOverAView(const Ref<SceneObject>& toast, int row, const std::vector<Ref<SceneObject>>& placedOver) {
    if (!toast)
        return false;
    const Rect life = RectOverLife(toast, row);
    return std::ranges::any_of(ViewsToKeepClearOf(), [&](const ViewShown& shown) {
        return !shown.toldOf && !shown.whereItCan && std::ranges::find(placedOver, shown.view) == placedOver.end() &&
               shown.rect.Overlaps(life);
    });
}

// A toast rises by a row over its life, into the row above: the row just above one taken earlier is left free, or the
// lower of the two would rise into the upper as it fades. Toasts that take their rows a frame or two apart, as news
// that comes together does, rise all but together, and one taken below an earlier one only falls behind it as both
// rise: those rows may be next to each other, where the two never meet.
bool Toast::RowIsFree(int row, float height) const {
    if (tipCountInShow.contains(row))
        return false;
    const float now = Time::Now();
    for (const int beside : {row - 1, row + 1}) {
        if (!tipCountInShow.contains(beside))
            continue;
        const auto taken = m_rowTaken.find(beside);
        if (taken == m_rowTaken.end())
            return false;
        const float lead = beside < row ? LeadOver(now - taken->second.at) : 0.0f;
        if ((taken->second.height + height) / 2 + lead > kRowHeight)
            return false;
    }
    return true;
}

void Toast::Take(int row, float height) {
    tipCountInShow.insert(row);
    m_rowTaken[row] = {Time::Now(), height};
}

// `covers` hears of every row whether or not it is free, so that it can tell which lie on the screen.
std::optional<int> Toast::TakeRow(const std::function<std::optional<Covered>(int row)>& covers, float height,
                                  bool waitForClear) {
    std::optional<int> least;
    bool clearButTaken = false;
    Covered leastCovered{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::max()};
    for (int distance = 0; distance <= kRowsEachWay; ++distance) {
        // Of the two rows as far from the middle, the one that leaves in sight what is left in sight where it can.
        std::optional<int> clear;
        for (const int side : {1, -1}) {
            if (distance == 0 && side < 0)
                continue; // the middle row once
            const int row = side * distance;
            const std::optional<Covered> covered = covers(row);
            if (!covered)
                continue;
            if (!RowIsFree(row, height)) {
                clearButTaken = clearButTaken || covered->kept <= 0;
                continue;
            }
            if (covered->kept <= 0 && covered->toldOf <= 0) {
                if (covered->whereItCan <= 0) {
                    clear = row;
                    break;
                }
                if (!clear)
                    clear = row;
            }
            if (*covered < leastCovered) {
                least = row;
                leastCovered = *covered;
            }
        }
        if (clear) {
            Take(*clear, height);
            return *clear;
        }
    }
    if (waitForClear && clearButTaken && !(least && leastCovered.kept <= 0))
        return std::nullopt;
    if (least)
        Take(*least, height);
    return least;
}

// Without a toast to measure, the row is taken as if it were a row high, which no news stands beside.
int Toast::ChooseIndex() {
    return ChooseIndex(kRowHeight);
}

int Toast::ChooseIndex(float height) {
    for (int distance = 0; distance <= kRowsEachWay; ++distance) {
        for (const int row : {distance, -distance}) {
            if (!tipCountInShow.contains(row)) {
                Take(row, height);
                return row;
            }
        }
    }
    return 0;
}
