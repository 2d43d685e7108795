/*
 * Subscribes listeners to a Fact at two steps, raises it and compares the texts they left in a
 * shared list with the order expected. Raise carries on past a listener that throws and records
 * the error, while RaiseUntilThrow stops there and passes the exception to its caller.
 */
#include "game/facts/fact.h"
#include "support/engine_test.h"

namespace {

enum class Step { First, Second, End };

struct Happened {
    int what = 0;
};

// At namespace scope because the listeners written with +[] become plain function pointers, which
// cannot capture a list.
std::vector<std::string> heard;

// What was heard is this test's alone.
class FactsTest : public EngineTest {
protected:
    FactsTest() { heard.clear(); }
};

TEST_F(FactsTest, ListenersRunByStepThenInTheOrderTheySubscribed) {
    facts::Fact<Happened, Step> fact;
    // The later step is subscribed first, so the order heard cannot come from the order of
    // subscription alone.
    fact.Subscribe(Step::Second, +[](const Happened& h) { heard.push_back("second " + std::to_string(h.what)); });
    fact.Subscribe(Step::First, this, [](const Happened&) { heard.push_back("first a"); });
    // Sits between two listeners of the same step, so "first b" proves that the raise went on
    // after the throw.
    fact.Subscribe(Step::First, +[](const Happened&) { throw std::runtime_error("faulty listener"); });
    fact.Subscribe(Step::First, +[](const Happened&) { heard.push_back("first b"); });
    fact.Raise({7});
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "first b", "second 7"}));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(FactsTest, ARaiseUntilThrowEndsAtTheFirstListenerThatThrowsAndLetsItThrough) {
    facts::Fact<Happened, Step> fact;
    fact.Subscribe(Step::Second, +[](const Happened&) { heard.push_back("second"); });
    fact.Subscribe(Step::First, +[](const Happened&) { heard.push_back("first a"); });
    fact.Subscribe(Step::First, +[](const Happened&) { throw std::runtime_error("faulty listener"); });
    fact.Subscribe(Step::First, +[](const Happened&) { heard.push_back("first b"); });
    EXPECT_THROW(fact.RaiseUntilThrow({}), std::runtime_error);
    // Neither "first b" nor the later step was reached.
    EXPECT_EQ(heard, std::vector<std::string>{"first a"});

    heard.clear();
    // A new fact, since the one above still holds the listener that throws.
    facts::Fact<Happened, Step> sound;
    sound.Subscribe(Step::Second, +[](const Happened&) { heard.push_back("second"); });
    sound.Subscribe(Step::First, +[](const Happened&) { heard.push_back("first"); });
    sound.RaiseUntilThrow({});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    // Covers both raises: the exception above went to the caller and was not recorded as an error
    // as well.
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
