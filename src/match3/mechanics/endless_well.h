#pragma once

#include "match3/engine/base_command.h"
#include "match3/engine/running.h"
#include "match3/view/element.h"

namespace match3 {

// A hit on an endless well, which gives something for its goal each time and never wears out.
class ElimEndlessWallCmd : public BaseCommand {
public:
    explicit ElimEndlessWallCmd(const Shared<ElementModel>& element) : m_view(Running::ViewOf(element)) {}

    std::string ToString() const override { return "ElimEndlessWallCmd"; }

    void Start() override {
        if (m_view) {
            m_view->ShowAnim("1-2");
            m_view->AddAnim("1", true);
        }
        Done();
    }

private:
    Ref<Element> m_view;
};

} // namespace match3
