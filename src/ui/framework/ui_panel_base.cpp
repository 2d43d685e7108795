#include "ui/framework/ui_panel_base.h"

#include "engine/tween/tweens.h"
#include "game/scenes/global_asset.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"

using engine::Ease, engine::Tweens;

namespace {

constexpr float kShowSeconds = 0.35f;
constexpr float kHalfSeconds = 0.3f;
constexpr float kHalfScale = 0.9f;
constexpr Vector3 kRiseFrom{0, -250, 0};
constexpr Vector3 kSinkTo{0, -300, 0};

float OpeningScale(float progress) {
    const Ref<GlobalAsset> assets = GlobalAsset::Instance();
    return assets ? assets->fullUIScaleAnimCurve.Evaluate(progress) : 1;
}

} // namespace

REGISTER_COMPONENT(UIPanelBase);

void UIPanelBase::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Add("_maskCloseBtn", _maskCloseBtn);
    fields.Handler("HideSelf", this, &UIPanelBase::HideSelf);
}

void UIPanelBase::OnLoaded() {
    UIBase::OnLoaded();
    if (!_maskCloseBtn)
        _maskCloseBtn = Part<engine::Button>("Mask");
}

void UIPanelBase::OnInitUI() {
    if (_maskCloseBtn)
        _maskCloseBtn->Clicked.Subscribe(this, &UIPanelBase::HideSelf);
    if (_mainGroup)
        _defaultGroupPos = _mainGroup->Object()->LocalPosition();
    _token = engine::CancellationToken::WhileAlive(this);
}

void UIPanelBase::HideSelf() {
    UISystem::Instance().HideUI(this);
}

// Unseen for a frame while the layout settles, and then while the readers read the pictures that the panel has been
// filled with and those of the rows that it is to add, so that the frame that shows it need not read them itself; but
// not for long, so that a panel opens promptly however busy the readers are. The pictures of its parts still unseen
// are read behind those, such as its other tabs, its scroll bars and the tip of a first visit that it may show over
// itself as it fills, so that the frame that shows one of them need not read them either; and once more as it shows,
// for the parts that it has been filled with meanwhile.
Routine UIPanelBase::OnShowUI() {
    pictures_ahead::Rows rows;
    RowsToShow(rows);
    m_rowsKept = std::make_shared<int>();
    rows.ReadKeptWhile(m_rowsKept);
    pictures_ahead::Read(*Object());
    pictures_ahead::ReadAll(*Object());
    co_await WaitFrame();
    if (_mainGroup)
        co_await pictures_ahead::WaitUntilRead(Object(), std::move(rows));
    SetMainGroupAlpha(true);
    ShowTween();
    pictures_ahead::ReadAll(*Object());
}

Routine UIPanelBase::OnHideUI() {
    // Not those of a showing that has begun again meanwhile.
    const std::shared_ptr<const void> kept = m_rowsKept;
    co_await HideTween();
    if (_mainGroup)
        _mainGroup->Object()->SetLocalScale(Vector3(1));
    if (m_rowsKept == kept)
        m_rowsKept = nullptr;
}

Ref<SceneObject> UIPanelBase::StopMainGroup() const {
    if (!_mainGroup)
        return nullptr;
    Tweens::KillOn(_mainGroup);
    Tweens::KillOn(_mainGroup->Object());
    return _mainGroup->Object();
}

float UIPanelBase::ShowTween_FullUI() {
    if (const Ref<SceneObject> content = StopMainGroup()) {
        content->SetLocalScale(Vector3(1));
        _mainGroup->alpha = 0;
        Tweens::Fade(_mainGroup, 1, 0.2f);
        Tweens::Value(content, 0, 1, kShowSeconds, [content](float progress) {
            content->SetLocalScale(Vector3(OpeningScale(progress)));
        }).SetEase(Ease::Linear);
    }
    return kShowSeconds;
}

Routine UIPanelBase::HideTween_FullUI() {
    if (const Ref<SceneObject> content = StopMainGroup()) {
        Tweens::Scale(content, 0.97f, 0.2f).SetEase(Ease::InQuad);
        Tweens::Fade(_mainGroup, 0, 0.15f).SetEase(Ease::InQuad);
    }
    co_await WaitSeconds(0.25f);
}

float UIPanelBase::ShowTween_HalfUI() {
    if (const Ref<SceneObject> content = StopMainGroup()) {
        _mainGroup->alpha = 0;
        Tweens::Fade(_mainGroup, 1, 0.15f).SetEase(Ease::OutQuad);
        content->SetLocalScale(Vector3(kHalfScale));
        Tweens::Scale(content, 1, kShowSeconds).SetEase(Ease::OutBack);
        content->SetLocalPosition(_defaultGroupPos + kRiseFrom);
        Tweens::LocalMove(content, _defaultGroupPos, kShowSeconds).SetEase(Ease::OutBack);
    }
    return kHalfSeconds;
}

Routine UIPanelBase::HideTween_HalfUI() {
    if (const Ref<SceneObject> content = StopMainGroup()) {
        Tweens::Scale(content, kHalfScale, kHalfSeconds).SetEase(Ease::InBack);
        Tweens::LocalMove(content, _defaultGroupPos + kSinkTo, kHalfSeconds).SetEase(Ease::InBack);
        Tweens::Fade(_mainGroup, 0, 0.1f).SetEase(Ease::Linear).SetDelay(0.2f);
    }
    co_await WaitSeconds(kHalfSeconds);
}
