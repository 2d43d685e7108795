/*
 * Two sample panels drive the daily sign-in and the cycle gift by hand and print what those
 * activities hold. Describe ties the text fields, inputs and handlers to names. Each handler calls
 * the activity's shared instance and then RefreshText, which reads everything back from that
 * instance; the panels keep no copy of the data, so what they show after a press is the activity's
 * own state.
 */
#include "playtest/samples/test_activity_samples.h"

#include "engine/values/numbers.h"
#include "events/activity/activity_cycle_gift.h"
#include "events/activity/activity_sign_in.h"
#include "settings/text/script_localization.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(TestActivity_UI_SignIn);
REGISTER_COMPONENT(TestActivity_UI_CycleGiftPack);

using Qelm::Activity::ActivityText::DateText;
using Qelm::Activity::ActivityText::JoinNumbers;
using Qelm::Activity::CycleGift::Activity_CycleGift;
using Qelm::Activity::SignIn::Activity_SignIn;

namespace {

// Empty for text that is not a whole number. The handlers then skip their action but still refresh
// the text.
std::optional<int> NumberIn(const Ref<engine::InputField>& input) {
    return engine::TryParseInt(input->GetText());
}

} // namespace

// --- Sign-in ---

void TestActivity_UI_SignIn::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("data", m_data);
    fields.Add("signInLabel", m_signInLabel);
    fields.Add("missDay", m_missDay);
    fields.Add("milestone", m_milestone);
    fields.Handler("OnSignIn", this, &TestActivity_UI_SignIn::OnSignIn);
    fields.Handler("OnMissDay", this, &TestActivity_UI_SignIn::OnMissDay);
    fields.Handler("OnCollect", this, &TestActivity_UI_SignIn::OnCollect);
}

Routine TestActivity_UI_SignIn::OnShowUI() {
    // The text is written before the base class begins to show the panel, so it does not appear
    // with old contents.
    RefreshText();
    return UIPanelBase::OnShowUI();
}

void TestActivity_UI_SignIn::OnSignIn() {
    Activity_SignIn::Instance().TrySignInNow();
    RefreshText();
}

void TestActivity_UI_SignIn::OnMissDay() {
    // The day goes to the activity as typed; whether it can be made up is decided there.
    if (const auto day = NumberIn(m_missDay))
        Activity_SignIn::Instance().TrySignInAtMissDay(*day);
    RefreshText();
}

void TestActivity_UI_SignIn::OnCollect() {
    if (const auto day = NumberIn(m_milestone))
        Activity_SignIn::Instance().TryCollectCumulativeReward(*day);
    RefreshText();
}

void TestActivity_UI_SignIn::RefreshText() {
    const Activity_SignIn& signIn = Activity_SignIn::Instance();
    // Written before the readiness test below, so the label is brought up to date even when the
    // record cannot be.
    hud::Write(m_signInLabel, ScriptLocalization::Get(signIn.HasSignedInToday() ? "SignInSample/SignedInToday"
                                                                                : "SignInSample/SignInNow"));
    // The record is dereferenced only once the activity has loaded successfully. Until then the
    // data text keeps what it had.
    if (signIn.InitState() != ActivityModuleState::Success)
        return;
    const auto& data = *signIn.ActivityData;
    std::string text = fmt::format("totalDays:{}\ncollectRewardBox:{}\ncycleDays:{}\nresetDate:{}\nlastSignInDate:{}",
                                   data.cumulativeDays, JoinNumbers(data.collectCumulativeReward), data.dailyCycle,
                                   DateText(data.resetDate), DateText(data.lastSignInDate));
    // The dates are numbered from 0, as in the record: two sign-ins add signInDates[0] and
    // signInDates[1].
    for (std::size_t i = 0; i < data.signInDates.size(); ++i)
        text += fmt::format("\nsignInDates[{}]:{}", i, DateText(data.signInDates[i]));
    hud::Write(m_data, std::move(text));
}

// --- Cycle gift ---

void TestActivity_UI_CycleGiftPack::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("data", m_data);
    fields.Add("index", m_index);
    fields.Handler("OnBuy", this, &TestActivity_UI_CycleGiftPack::OnBuy);
}

Routine TestActivity_UI_CycleGiftPack::OnShowUI() {
    RefreshText();
    return UIPanelBase::OnShowUI();
}

void TestActivity_UI_CycleGiftPack::OnBuy() {
    Activity_CycleGift& gift = Activity_CycleGift::Instance();
    // The order matters: the index is dereferenced only after it is known to hold a number. A pack
    // that cannot be bought now is not claimed, and the refresh then shows the index unchanged.
    if (const auto index = NumberIn(m_index); index && gift.CanBuy(*index))
        gift.ClaimReward(*index);
    RefreshText();
}

void TestActivity_UI_CycleGiftPack::RefreshText() {
    const Activity_CycleGift& gift = Activity_CycleGift::Instance();
    const auto info = gift.GetCurrentInfo();
    // Without a loaded activity and a running gift nothing is written, and the last text stays.
    if (gift.InitState() == ActivityModuleState::Success && info)
        hud::Write(m_data, fmt::format("currentIndex:{}", info->currentIndex));
}
