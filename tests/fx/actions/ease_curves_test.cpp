/*
 * Compares the easing curves, sample by sample, with tables of stored floats. Each table has a row
 * per curve and a column per entry in the matching list of times, and a loop evaluates the curve
 * at each time and checks it against that column. The tweens' eases are chosen by enum value, the
 * actions' plain curves by function pointer, and the elastic ones by name, since they also need a
 * period. A last test checks single points that can be worked out by hand, with a tighter
 * tolerance.
 */
#include "engine/core/enum_names.h"
#include "engine/math/ease.h"
#include "fx/actions/kk_ease_math.h"

#include <gtest/gtest.h>

using engine::Ease;
using WqKit::Actions::KKEaseMath;

namespace {

// Every curve under each of its names, sampled where the curves bend, so that no change to how they are worked out
// goes unseen. The tweens' eases take 0..1 only; the actions' curves take whatever an outer ease hands them.
constexpr float kTweenTimes[] = {0, 0.1f, 0.25f, 0.42f, 0.5f, 0.75f, 0.9f, 1};
// The times outside 0..1 are real inputs: BackOut gives about 1.088 at 0.5, and a curve nested
// inside it gets that as its time. Adding a time here means adding a column to every row of both
// tables for the actions' curves, because a row that is too short still compiles and is filled up
// with zeros.
constexpr float kActionTimes[] = {-0.2f, 0, 0.1f, 0.25f, 0.42f, 0.5f, 0.75f, 0.9f, 1, 1.2f};
// The tolerance is absolute, so its strictness depends on the size of the value. Just above 1
// neighbouring floats are 1.2e-7 apart and one step off still passes; from 2 up they are at least
// 2.4e-7 apart, so a value such as ExpoIn's 3.9990015 has to match exactly.
constexpr float kTolerance = 2e-7f; // a rounding or two

TEST(EaseCurves, TheTweensEasesKeepTheirValues) {
    // Nine significant digits are enough to name a float exactly, so shortening them would use up
    // part of the tolerance. Out curves mirror In curves: OutQuad at 0.1 is 1 - 0.9 * 0.9 = 0.19.
    // InOut curves join two halves: InOutQuad is 2 * 0.42 * 0.42 = 0.3528 at 0.42 and 1 - 2 * 0.25
    // * 0.25 = 0.875 at 0.75. Punch is the one row that ends at 0 instead of 1, as it swings out
    // and comes back to its start.
    const std::pair<Ease, std::array<float, std::size(kTweenTimes)>> cases[] = {
        {Ease::Linear, {0, 0.100000001, 0.25, 0.419999987, 0.5, 0.75, 0.899999976, 1}},
        {Ease::InSine, {0, 0.0123116374, 0.0761204958, 0.209844947, 0.292893231, 0.617316604, 0.843565524, 1}},
        {Ease::OutSine, {0, 0.156434476, 0.382683396, 0.612906992, 0.707106769, 0.923879504, 0.987688363, 1}},
        {Ease::InOutSine, {0, 0.02447173, 0.146446615, 0.375655025, 0.5, 0.853553414, 0.97552824, 1}},
        {Ease::InQuad, {0, 0.0100000007, 0.0625, 0.176399991, 0.25, 0.5625, 0.809999943, 1}},
        {Ease::OutQuad, {0, 0.190000057, 0.4375, 0.663599968, 0.75, 0.9375, 0.99000001, 1}},
        {Ease::InOutQuad, {0, 0.0200000014, 0.125, 0.352799982, 0.5, 0.875, 0.980000019, 1}},
        {Ease::InCubic, {0, 0.00100000005, 0.015625, 0.0740879923, 0.125, 0.421875, 0.728999913, 1}},
        {Ease::OutCubic, {0, 0.271000087, 0.578125, 0.80488795, 0.875, 0.984375, 0.999000013, 1}},
        {Ease::InOutCubic, {0, 0.00400000019, 0.0625, 0.296351969, 0.5, 0.9375, 0.995999992, 1}},
        {Ease::InQuart, {0, 0.000100000005, 0.00390625, 0.031116955, 0.0625, 0.31640625, 0.656099916, 1}},
        {Ease::OutQuart, {0, 0.343900084, 0.68359375, 0.886834979, 0.9375, 0.99609375, 0.999899983, 1}},
        {Ease::InOutQuart, {0, 0.000800000038, 0.03125, 0.24893564, 0.5, 0.96875, 0.999199986, 1}},
        {Ease::InQuint, {0, 1.00000007e-05, 0.0009765625, 0.0130691202, 0.03125, 0.237304688, 0.590489924, 1}},
        {Ease::OutQuint, {0, 0.409510076, 0.762695312, 0.934364319, 0.96875, 0.999023438, 0.999989986, 1}},
        {Ease::InOutQuint, {0, 0.000160000011, 0.015625, 0.209105924, 0.5, 0.984375, 0.999840021, 1}},
        {Ease::InExpo, {0, 0.001953125, 0.00552427163, 0.0179484095, 0.03125, 0.176776692, 0.499999911, 1}},
        {Ease::OutExpo, {0, 0.500000119, 0.823223293, 0.945590556, 0.96875, 0.994475722, 0.998046875, 1}},
        {Ease::InOutExpo, {0, 0.001953125, 0.015625, 0.164938465, 0.5, 0.984375, 0.998046875, 1}},
        {Ease::InCirc, {0, 0.00501257181, 0.0317541361, 0.0924758911, 0.133974612, 0.338562191, 0.564110041, 1}},
        {Ease::OutCirc, {0, 0.435889959, 0.661437809, 0.814616442, 0.866025388, 0.968245864, 0.994987428, 1}},
        {Ease::InOutCirc, {0, 0.0101020634, 0.0669873059, 0.228706777, 0.5, 0.933012724, 0.989897966, 1}},
        {Ease::InElastic, {0, 0.001953125, -0.00552427163, 0.016396692, -0.015625013, 0.088388212, -0.250000149, 1}},
        {Ease::OutElastic, {0, 1.25000012, 0.911611795, 1.04401815, 1.015625, 1.00552428, 0.998046875, 1}},
        {Ease::InOutElastic, {0, 0.00033915721, 0.0119694425, -0.10154634, 0.5, 0.988030553, 0.99966085, 1}},
        {Ease::InBack, {0, -0.0143142212, -0.0641365647, -0.100004062, -0.087697506, 0.182590306, 0.59117192, 1}},
        {Ease::OutBack, {0, 0.40882808, 0.817409694, 1.04530084, 1.08769751, 1.06413651, 1.01431417, 1}},
        {Ease::InOutBack, {0, -0.0375185534, -0.0996818393, 0.149874538, 0.5, 1.09968185, 1.03751862, 1}},
        {Ease::InBounce, {0, 0.0118750334, 0.02734375, 0.240974963, 0.234375, 0.52734375, 0.924374938, 1}},
        {Ease::OutBounce, {0, 0.075625062, 0.47265625, 0.869025111, 0.765625, 0.97265625, 0.988124967, 1}},
        {Ease::InOutBounce, {0, 0.0300000012, 0.1171875, 0.403199971, 0.5, 0.8828125, 0.970000029, 1}},
        {Ease::Spring, {0, 0.312876642, 0.663336754, 0.961326897, 1.05101585, 0.986345053, 1.0042181, 1}},
        {Ease::Punch, {0, 0.433012694, -0.153093114, 0.0319811068, -0.0270632915, 1.53653112e-09, -3.63212727e-09, 0}},
    };
    // An ease added to the enum without a row here fails the test. Only the sizes are compared, so
    // the table must list each ease once.
    EXPECT_EQ(std::size(cases), engine::EnumValues<Ease>().size());
    for (const auto& [ease, values] : cases) {
        // EXPECT carries on after a miss, so one run names every curve and time that has changed.
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(engine::Evaluate(ease, kTweenTimes[i]), values[i], kTolerance)
                << engine::EnumName(ease) << " at " << kTweenTimes[i];
    }
}

TEST(EaseCurves, TheActionsCurvesKeepTheirValues) {
    struct Case {
        const char* name;
        // A plain pointer fits because these curves take nothing but the time. The elastic curves
        // take a period as well, which is why they have a test of their own.
        float (*curve)(float);
        std::array<float, std::size(kActionTimes)> values;
    };
    // The first and last columns show how each curve goes on outside 0..1. Even powers lose the
    // sign, so QuadIn gives 0.04 at -0.2 where CubicIn gives -0.008. A circle has no height there:
    // CircIn at 1.2 would need the root of 1 - 1.44, and taking that root as 0 gives 1. BounceIn
    // is 1 - BounceOut(1 - t), so at -0.2 it is 1 - 1.44 = -0.44. BounceTime has the same values
    // as BounceOut. A -0 in a row compares equal to 0.
    const Case cases[] = {
        {"QuadIn",
         KKEaseMath::QuadIn,
         {0.0400000028, 0, 0.0100000007, 0.0625, 0.176399991, 0.25, 0.5625, 0.809999943, 1, 1.44000006}},
        {"QuadOut",
         KKEaseMath::QuadOut,
         {-0.440000027, 0, 0.189999998, 0.4375, 0.663599968, 0.75, 0.9375, 0.99000001, 1, 0.959999979}},
        {"QuadInOut",
         KKEaseMath::QuadInOut,
         {0.0800000057, 0, 0.0200000014, 0.125, 0.352799982, 0.5, 0.875, 0.980000019, 1, 0.919999957}},
        {"CubicIn",
         KKEaseMath::CubicIn,
         {-0.00800000038, 0, 0.00100000005, 0.015625, 0.0740879923, 0.125, 0.421875, 0.728999913, 1, 1.72800016}},
        {"CubicOut",
         KKEaseMath::CubicOut,
         {-0.728000164, 0, 0.271000087, 0.578125, 0.80488795, 0.875, 0.984375, 0.999000013, 1, 1.00800002}},
        {"CubicInOut",
         KKEaseMath::CubicInOut,
         {-0.0320000015, 0, 0.00400000019, 0.0625, 0.296351969, 0.5, 0.9375, 0.995999992, 1, 1.03200006}},
        {"QuartIn",
         KKEaseMath::QuartIn,
         {0.00160000008, 0, 0.000100000005, 0.00390625, 0.031116955, 0.0625, 0.31640625, 0.656099916, 1, 2.07360029}},
        {"QuartOut",
         KKEaseMath::QuartOut,
         {-1.07360029, 0, 0.343900084, 0.68359375, 0.886834979, 0.9375, 0.99609375, 0.999899983, 1, 0.998399973}},
        {"QuartInOut",
         KKEaseMath::QuartInOut,
         {0.0128000006, 0, 0.000800000038, 0.03125, 0.24893564, 0.5, 0.96875, 0.999199986, 1, 0.987200022}},
        {"QuintIn",
         KKEaseMath::QuintIn,
         {-0.000320000021, 0, 1.00000007e-05, 0.0009765625, 0.0130691202, 0.03125, 0.237304688, 0.590489924, 1,
          2.48832035}},
        {"QuintOut",
         KKEaseMath::QuintOut,
         {-1.48832035, 0, 0.409510076, 0.762695312, 0.934364319, 0.96875, 0.999023438, 0.999989986, 1, 1.00031996}},
        {"QuintInOut",
         KKEaseMath::QuintInOut,
         {-0.00512000034, 0, 0.000160000011, 0.015625, 0.209105924, 0.5, 0.984375, 0.999840021, 1, 1.00512004}},
        {"SineIn",
         KKEaseMath::SineIn,
         {0.04894346, 0, 0.0123116374, 0.0761204958, 0.209844947, 0.292893231, 0.617316604, 0.843565524, 1,
          1.30901718}},
        {"SineOut",
         KKEaseMath::SineOut,
         {-0.309017003, 0, 0.156434476, 0.382683456, 0.612907052, 0.707106769, 0.923879504, 0.987688363, 1,
          0.95105648}},
        {"SineInOut",
         KKEaseMath::SineInOut,
         {0.0954914987, -0, 0.02447173, 0.146446615, 0.375655025, 0.5, 0.853553414, 0.97552824, 1, 0.904508352}},
        {"ExpoIn",
         KKEaseMath::ExpoIn,
         {-0.000755859422, 0, 0.000953124953, 0.00452427147, 0.0169484094, 0.0302499998, 0.17577669, 0.498999923,
          0.999000013, 3.9990015}},
        {"ExpoOut",
         KKEaseMath::ExpoOut,
         {-3, 0, 0.5, 0.823223293, 0.945590556, 0.96875, 0.994475722, 0.998046875, 1, 0.999755859}},
        {"ExpoInOut",
         KKEaseMath::ExpoInOut,
         {3.05175781e-05, 0.00048828125, 0.001953125, 0.015625, 0.164938465, 0.5, 0.984375, 0.998046875, 0.999511719,
          0.999969482}},
        {"CircIn",
         KKEaseMath::CircIn,
         {0.0202041268, 0, 0.00501257181, 0.0317541361, 0.0924758911, 0.133974612, 0.338562191, 0.564110041, 1, 1}},
        {"CircOut",
         KKEaseMath::CircOut,
         {0, 0, 0.435889959, 0.661437809, 0.814616442, 0.866025388, 0.968245864, 0.994987428, 1, 0.979795873}},
        {"CircInOut",
         KKEaseMath::CircInOut,
         {0.041742444, 0, 0.0101020634, 0.0669873059, 0.228706777, 0.5, 0.933012724, 0.989897966, 1, 0.958257556}},
        {"BackIn",
         KKEaseMath::BackIn,
         {-0.0896758512, -0, -0.0143142212, -0.0641365647, -0.100004062, -0.087697506, 0.182590306, 0.59117192, 1,
          2.21805525}},
        {"BackOut",
         KKEaseMath::BackOut,
         {-1.21805525, 0, 0.40882808, 0.817409694, 1.04530084, 1.08769751, 1.06413651, 1.01431417, 1, 1.0896759}},
        {"BackInOut",
         KKEaseMath::BackInOut,
         {-0.322629869, -0, -0.0375185534, -0.0996818393, 0.149874538, 0.5, 1.09968185, 1.03751862, 1, 1.32263005}},
        {"BounceIn",
         KKEaseMath::BounceIn,
         {-0.440000296, 0, 0.0118750334, 0.02734375, 0.240974963, 0.234375, 0.52734375, 0.924374938, 1, 0.697499871}},
        {"BounceOut",
         KKEaseMath::BounceOut,
         {0.30250001, 0, 0.0756250024, 0.47265625, 0.869025052, 0.765625, 0.97265625, 0.988124967, 1, 1.4400003}},
        {"BounceInOut",
         KKEaseMath::BounceInOut,
         {-0.742499948, 0, 0.0300000012, 0.1171875, 0.403199971, 0.5, 0.8828125, 0.970000029, 1, 1.74250031}},
        {"BounceTime",
         KKEaseMath::BounceTime,
         {0.30250001, 0, 0.0756250024, 0.47265625, 0.869025052, 0.765625, 0.97265625, 0.988124967, 1, 1.4400003}},
    };
    // These values are separate from the tweens' even where the names match: ExpoIn ends at 0.999
    // here, while Ease::InExpo ends at 1.
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(c.curve(kActionTimes[i]), c.values[i], kTolerance) << c.name << " at " << kActionTimes[i];
    }
}

TEST(EaseCurves, TheActionsElasticCurvesKeepTheirValues) {
    struct Case {
        const char* name;
        // The length of one swing on the curve's own 0..1 scale. It changes the shape and not just
        // the speed: ElasticIn at 0.5 is about -0.016 with 0.3 and 0.024 with 0.45.
        float period;
        std::array<float, std::size(kActionTimes)> values;
    };
    // A period of 0 is a valid input and must not end in a division by zero. Its row has the
    // values of a period of 0.45, which are also those of Ease::InOutElastic to within rounding:
    // about 0.000339 at 0.1.
    const Case cases[] = {
        {"ElasticIn",
         0.3f,
         {0.000244140625, 0, 0.001953125, -0.00552427163, 0.016396692, -0.015625013, 0.088388212, -0.250000149, 1,
          -1.9999975}},
        {"ElasticOut",
         0.3f,
         {2.99999905, 0, 1.25, 0.911611676, 1.04401815, 1.015625, 1.00552428, 0.998046875, 1, 0.999755859}},
        {"ElasticInOut",
         0.3f,
         {-1.52588254e-05, 0, -0.000976560637, -0.00781250652, -0.161334127, 0.5, 1.0078125, 1.00097656, 1,
          1.00001526}},
        {"ElasticInOut",
         0.0f,
         {2.33778101e-05, 0, 0.000339159044, 0.0119694425, -0.101546369, 0.5, 0.988030553, 0.99966085, 1, 0.999976635}},
        {"ElasticIn",
         0.45f,
         {-0.00012207008, 0, 0.001953125, -0.00276212906, -0.00434212293, 0.023938885, -0.166115731, 0.0868237764, 1,
          -3.75877285}},
    };
    // Any name other than the first two falls through to ElasticInOut, so a new curve needs a
    // branch here as well as a row.
    const auto curve = [](std::string_view name, float t, float period) {
        return name == "ElasticIn"    ? KKEaseMath::ElasticIn(t, period)
               : name == "ElasticOut" ? KKEaseMath::ElasticOut(t, period)
                                      : KKEaseMath::ElasticInOut(t, period);
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(curve(c.name, kActionTimes[i], c.period), c.values[i], kTolerance)
                << c.name << " (" << c.period << ") at " << kActionTimes[i];
    }
}

// The values that the actions' curves are known by, to float precision: the angle of a swing is worked out in single
// precision, which is all the precision it has.
TEST(EaseCurves, TheActionsCurvesGiveTheirKnownValues) {
    // At 0.5 the size of the swing is 2^-5 = 0.03125 and the sine of its angle is one half, which
    // gives 0.015625, below 0 on the way in and above 1 on the way out.
    EXPECT_NEAR(KKEaseMath::ElasticIn(0.5f, 0.3f), -0.015625f, 1e-7f);
    EXPECT_NEAR(KKEaseMath::ElasticOut(0.5f, 0.3f), 1.015625f, 1e-7f);
    // The second half is an ElasticOut at half height: 0.75 maps to 0.5, and 0.5 + 1.015625 / 2 =
    // 1.0078125.
    EXPECT_NEAR(KKEaseMath::ElasticInOut(0.75f, 0.3f), 1.0078125f, 1e-7f);
    // This falls in the second bounce, 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
    EXPECT_NEAR(KKEaseMath::BounceOut(0.5f), 0.765625f, 1e-7f);
    EXPECT_NEAR(KKEaseMath::BounceIn(0.25f), 0.02734375f, 1e-7f);
    // ExpoInOut isn't pinned at its ends. It starts at half of 2^-10 and stops short of 1 by the
    // same amount, so an action eased by it has to get its exact end from elsewhere.
    EXPECT_NEAR(KKEaseMath::ExpoInOut(0), 0.00048828125f, 1e-7f);
    EXPECT_NEAR(KKEaseMath::ExpoInOut(1), 0.99951171875f, 1e-7f);
    // ExpoIn takes 0.001 off 2^(10 * (t - 1)), which would leave about -0.00002 at 0, so 0 is
    // returned as it is. The end gets no such care and stays at 0.999.
    EXPECT_EQ(KKEaseMath::ExpoIn(0), 0);
    EXPECT_NEAR(KKEaseMath::ExpoIn(1), 0.999f, 1e-7f);
    // The elastic curves return both ends exactly, without working out a swing, hence EXPECT_EQ.
    // The next line checks that this also holds for a period of 0.
    EXPECT_EQ(KKEaseMath::ElasticIn(1, 0.3f), 1);
    EXPECT_EQ(KKEaseMath::ElasticInOut(0, 0), 0);
}

} // namespace
