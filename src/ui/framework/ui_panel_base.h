#pragma once

#include "engine/canvas/button.h"
#include "ui/framework/ui_action.h"
#include "ui/framework/ui_base.h"
#include "ui/framework/ui_panel_data_base.h"

namespace pictures_ahead {
class Rows;
}

// The base of the game's panels: their two ways of coming and going, and the backdrop that closes them. It also serves
// as it is for a panel with nothing to fill in.
class UIPanelBase : public UIBase {
public:
    void Describe(Fields& fields) override;

    // An override does its own work and then, as a rule, calls or awaits these.
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    // Starts the animation and gives its length. Full-screen unless overridden.
    virtual float ShowTween() { return ShowTween_FullUI(); }
    virtual Routine HideTween() { return HideTween_FullUI(); }

    // Asks the panel system to hide this panel. Templates can name it as a handler.
    void HideSelf();

protected:
    // It pops into view where it stands.
    float ShowTween_FullUI();
    Routine HideTween_FullUI();
    // It rises from below.
    float ShowTween_HalfUI();
    Routine HideTween_HalfUI();

    void OnLoaded() override;
    // Names the pictures of the rows that the panel adds once it shows, such as cards from a pool or pictures given to
    // its rows, so that they are read with its own while it is unseen. None unless overridden. The small ones are kept
    // read while the panel is up, since a row may come long after it showed, as the cards of a tab switched to do.
    virtual void RowsToShow(pictures_ahead::Rows& /*rows*/) {}

    // Closes the panel. Unless the template says otherwise, the button on the child "Mask", if that has one.
    Ref<engine::Button> _maskCloseBtn;
    // Where the main group rests: where the template has put it.
    Vector3 _defaultGroupPos{0};
    // Cancelled when the panel is destroyed.
    engine::CancellationToken _token;

private:
    // The main group's object, with what was animating it stopped; empty when there is none.
    Ref<SceneObject> StopMainGroup() const;

    // Lives while the panel is up, from its showing until it has gone, keeping its rows' small pictures read.
    std::shared_ptr<const void> m_rowsKept;
};
