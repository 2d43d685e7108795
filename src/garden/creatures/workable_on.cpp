/*
 * Adds up work on an object and shows a progress bar on it while work keeps coming in. Init must
 * come before AddWorkProgress, which attaches the bar through `m_owner`.
 */
#include "garden/creatures/workable_on.h"

#include "engine/canvas/slider.h"
#include "fx/components/component_progress_meter.h"
#include "garden/objects/drawn_object.h"

REGISTER_COMPONENT(WorkableOn);

void WorkableOn::Init(float workNeededToFinish) {
    TotalWorkNeededToFinish = workNeededToFinish;
    m_owner = GetComponent<DrawnObject>();
}

void WorkableOn::AddWorkProgress(float progress) {
    WorkProgress += progress;
    // Finished work no longer resets the idle count, so the bar is left to run out.
    if (Done())
        return;
    m_updatesSinceLastProgress = 0;
    if (!m_progressMeter)
        m_progressMeter = m_owner->AttachProgressBar("WorldUI_Slider_Build");
}

void WorkableOn::Update() {
    constexpr int kIdleFramesWithBar = 2;
    // After the last progress the count goes 1, 2, and at 3 the bar is taken off.
    if (m_progressMeter && ++m_updatesSinceLastProgress > kIdleFramesWithBar) {
        m_owner->DetachProgressBar();
        m_progressMeter = nullptr;
    }
    UpdateProgressMeter();
}

void WorkableOn::UpdateProgressMeter() {
    if (m_progressMeter && m_progressMeter->slider_Progress)
        m_progressMeter->slider_Progress->SetValue(PercentDone());
}
