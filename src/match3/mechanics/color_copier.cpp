/*
 * Turns a colour copier into a jelly of the target colour: Start changes the model at once and
 * animates both views, and Done removes the old view when the time is up.
 */
#include "match3/mechanics/color_copier.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/timed_cmd.h"
#include "match3/model/grid/cell_model.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/element.h"

namespace match3 {

void ConvertColorCopierCmd::Start() {
    // The copier and its view are fetched before ReplaceElement, since afterwards the cell holds
    // the jelly and Done still needs the old view.
    const Shared<ElementModel> copier = m_colorCopierCell->Element;
    m_colorCopierView = Running::ViewOf(copier);
    if (m_colorCopierView) {
        m_colorCopierView->ShowAnim("Mirror_change");
    }

    const Shared<ElementModel> jelly = ElementModel::CreateJelly(m_targetColor);
    Engine::Instance()->ReplaceElement(copier, jelly, false, false);
    Running::AddView(jelly, !GridCamera::Current()->Viewport.IsIn(jelly->Range()))->ShowAnim("change");
    for (const char* effect : {"Effects/Particle/mirror/Mirror_1", "Effects/Particle/mirror/Mirror_2"}) {
        Running::ShowEffect(effect, PlaceOf(m_colorCopierCell->Pos()), 1);
    }
}

void ConvertColorCopierCmd::Done() {
    Running::RemoveView(m_colorCopierView);
    TimedCmd::Done();
}

} // namespace match3
