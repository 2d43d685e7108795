#pragma once

#include "engine/prelude.h"

class Component_ProgressMeter;
class DrawnObject;

// The work that creatures have put into an object. It shows a bar while they are at it.
class WorkableOn : public Component {
public:
    void Init(float workNeededToFinish);
    void AddWorkProgress(float progress);
    float PercentDone() const { return WorkProgress / TotalWorkNeededToFinish; }
    bool Done() const { return WorkProgress >= TotalWorkNeededToFinish; }

    float WorkProgress = 0;
    float TotalWorkNeededToFinish = 1;

private:
    void Update() override;
    void UpdateProgressMeter();

    Ref<DrawnObject> m_owner;
    Ref<Component_ProgressMeter> m_progressMeter;
    int m_updatesSinceLastProgress = 0;
};
