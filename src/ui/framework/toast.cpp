#include "ui/framework/toast.h"

#include "engine/async/wait.h"
#include "engine/canvas/ui.h"
#include "engine/tween/tweens.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"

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
    return Tweens::LocalMove(toast, {0, 50, 0}, 0.5f, Axes::Y).SetRelative();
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

void Toast::ShowNews(const std::string& text) {
    if (!text.empty())
        TellNews(text);
}

void Toast::KeepNewsOffWhileShown(const Ref<SceneObject>& view) {
    if (view)
        m_newsKeptOffBy.push_back(view);
}

bool Toast::NewsIsKeptOff() {
    std::erase_if(m_newsKeptOffBy, [](const Ref<SceneObject>& view) { return !view || !view->IsActiveInHierarchy(); });
    return !m_newsKeptOffBy.empty();
}

Task<> Toast::TellNews(std::string text) {
    for (;;) {
        if (NewsIsKeptOff()) {
            co_await WaitUntil([this] { return !NewsIsKeptOff(); });
            co_await WaitSeconds(kAfterKeptOffSeconds);
            // A panel that came after the view has the screen first, as it would have had before the news.
            if (UISystem::Instance().HasUIShow()) {
                UISystem::Instance().TryShowTipActionWithoutUI(true, [text] { Toast::Instance().ShowNews(text); });
                co_return;
            }
            continue; // another view may have come meanwhile
        }
        if (co_await Present(text, true) != Ending::KeptOff)
            co_return;
    }
}

Task<Toast::Ending> Toast::Present(std::string text, bool isNews) {
    const auto toast = co_await UIPoolManager::Instance()->Spawn(kTemplate, UISystem::Instance().ugui_mostTopTran());
    if (!toast)
        co_return Ending::Lived;
    Fill(*toast, text);
    const int row = ChooseIndex();
    Animate(toast, row);
    Ending ending = Ending::Lived;
    if (!isNews) {
        co_await WaitSeconds(kLifeSeconds);
    } else {
        for (float shown = 0; shown < kLifeSeconds; shown += kLookSeconds) {
            co_await WaitSeconds(kLookSeconds);
            ending = UISystem::Instance().HasUIShow() ? Ending::PanelOver
                     : NewsIsKeptOff()                ? Ending::KeptOff
                                                      : Ending::Lived;
            if (ending == Ending::Lived)
                continue;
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
    ReleaseIndex(row);
    co_return ending;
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
