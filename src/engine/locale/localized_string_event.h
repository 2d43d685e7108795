#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Text;

// Delivers a term's text to a label, and to listeners, whenever the language or the term changes.
// A label that needs nothing done to its text can simply be given a `term` of its own.
class LocalizedStringEvent : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTerm(std::string term);
    void RefreshString();

    Event<const std::string&> StringUpdated;

protected:
    virtual void UpdateString(const std::string& value);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::string m_term;
    Ref<Text> m_label; // the object's own unless it is set
};

} // namespace engine
