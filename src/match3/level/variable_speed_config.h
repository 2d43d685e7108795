/*
 * Declares the timings as one component made of six groups, and the holder through which they are
 * shared. The numbers here are only starting values, nearly all zero, and the real ones come from
 * the template. A new timing needs a member here and a line in its group's `Describe`.
 */
#pragma once

#include "engine/math/ease.h"
#include "engine/prelude.h"

// The timings of the match-3 mode, in seconds and cells. The values stand in the template of this name.
class VariableSpeedConfigScriptable : public Component {
public:
    // Showing and hiding have separate durations and eases, so the two movements can differ.
    struct VariableTopBar {
        float showDuration = 0;
        engine::Ease showEase = engine::Ease::Linear;
        float hideDuration = 0;
        engine::Ease hideEase = engine::Ease::Linear;

        void Describe(Fields& fields);
    };

    struct VariableLevelRequire {
        float delay = 0;
        float slideDownDuration = 0;
        float slideUpDuration = 0;
        float extraY = 0;
        float requirePopTime = 0;
        float requireIntervalTime = 0;
        float waitUpTime = 0;

        // Describes only this group; the component's own `Describe` adds the group as a whole.
        void Describe(Fields& fields);
    };

    // "Complex" is a match that forms a special piece.
    struct VariableMatchCmd {
        float normalMatchTime = 0;
        float migicMirrorDelayTime = 0;
        float mirrorMatchAddTime = 0;
        float complexMatchTime = 0;
        float complexScaleTime = 0;
        float complexMoveToTime = 0;
        float complexFadeOutTime = 0;
        float sideMatchTime = 0;

        void Describe(Fields& fields);
    };

    // With cells and seconds as units, the velocities are in cells per second and the acceleration
    // in cells per second squared.
    struct VariableMoveCmd {
        float startVelocity = 0;
        float maxVelocity = 0;
        float acceleration = 0;

        void Describe(Fields& fields);
    };

    // Starts with everything on, unlike the other groups, whose numbers start at zero.
    struct VariableShowAnim {
        bool fallAnim = true;
        bool dropAnim = true;
        bool elimAnim = true;

        void Describe(Fields& fields);
    };

    // A "recv delay" is how long an emptied cell refuses new pieces.
    struct VariableElimCmd {
        // Some sources of an emptied cell have a delay of their own beside this normal one.
        float normalRecvDelay = 0;
        float flyMobRecvDelay = 0;
        float miceBoxRecvDelay = 0;
        float antiqueBoxRecvDelay = 0;
        float fireWorkRecvDelay = 0;
        float normalElimTime = 0;
        float collectAnimDurCupCake = 0;
        float collectAnimDurAlternater = 0;
        float collectAnimDurWaffle = 0;
        float collectAnimDurFireWork = 0;
        float collectAnimDurEndless = 0;
        float collectAnimDurButton = 0;
        float collectAnimDurClock = 0;
        float collectAnimDurTable = 0;
        // Delay and duration are separate values, so changing one leaves the other as it is.
        float collectAnimDelayTable = 0;
        float collectAnimDelayLamp = 0;
        float collectAnimDelayTelephone = 0;
        float collectAnimDurTelephone = 0;
        float collectAnimDelayCuckooClock = 0;
        float collectAnimDurCuckooClock = 0;
        float collectAnimDelayStatue = 0;
        float collectAnimDurStatue = 0;
        float collectAnimDurTrainCarriage = 0;
        float StripedElimStepSpeed = 0;
        float StripedElimDone = 0;
        float StripedElimSideShakeTime = 0;
        float StripedElimCellRecvDelayTime = 0;
        float StripedStripedCombineTime = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    // These member names serve as the group keys in `Describe`, so renaming one means deciding
    // whether its key changes too.
    VariableTopBar topBar;
    VariableLevelRequire requirePreview;
    VariableMatchCmd matchVar;
    VariableMoveCmd moveVar;
    VariableShowAnim animVar;
    VariableElimCmd elimVar;
};

// Holds the mode's timings.
class Match3Model {
public:
    // Must match the name of the template, as `VariableConfig` loads by this text.
    static constexpr auto VariableConfigCollectionName = "VariableSpeedConfigScriptable";

    // Loads them if nobody has yet.
    static const VariableSpeedConfigScriptable& VariableConfig();
    // Replaces the shared timings. A reference got earlier from `VariableConfig` should not be
    // used after this, since the old component may have lost its last owner. An empty reference
    // makes the next `VariableConfig` load the template again.
    static void SetVariableConfig(Ref<VariableSpeedConfigScriptable> config) { s_config = std::move(config); }

private:
    // One for the whole program. It is empty until the first load or set, and holding it keeps the
    // component alive for those who use the reference from `VariableConfig`.
    inline static Ref<VariableSpeedConfigScriptable> s_config;
};
