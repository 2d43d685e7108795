#include "engine/particles/particle_system.h"

#include "support/engine_test.h"
#include "support/world_aside.h"

#include <optional>

namespace engine {
namespace {

class ParticleTest : public EngineTest {
protected:
    // Each under an address of its own: an address is taken for the rest of the process.
    static Ref<ParticleSystem> Make(const std::string& body) {
        static int count = 0;
        const std::string address = "particle_test" + std::to_string(++count);
        Templates::AddText(address, "<Template>" + body + "</Template>");
        return Instantiate(address)->GetComponent<ParticleSystem>();
    }

    // What an earlier test in this process left up, such as a game, plays out what it has under way and then sleeps
    // meanwhile, where its frames and the flight of its rewards' icons drew random numbers of their own among those
    // that the test of world particles counts.
    ParticleTest() {
        PlayOutWhatIsUnderWay();
        m_aside.emplace();
    }

private:
    std::optional<WorldAside> m_aside;
};

TEST_F(ParticleTest, EmitsItsBurstAndRateAfterTheDelayAndThenStops) {
    const auto system = Make(R"(<ParticleSystem startDelay="0.5" burst="5" rate="10" duration="1.05" lifetime="9"/>)");
    RunFor(0.4);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunFor(2);
    EXPECT_EQ(system->ParticleCount(), 15);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsAlive());
}

TEST_F(ParticleTest, GoesOnlyWhenTheSystemsBelowHaveDiedDownToo) {
    const auto system = Make(R"(<ParticleSystem burst="1" duration="0.1" lifetime="0.2" whenDone="Destroy"/>
                                <Object><ParticleSystem rate="30" looping="true" lifetime="0.5"/></Object>)");
    RunFor(2);
    ASSERT_TRUE(system);
    system->Stop();
    RunFor(0.3);
    EXPECT_TRUE(system);
    RunFor(0.3);
    EXPECT_FALSE(system);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAndLeaveTheGamesRandomNumbersAlone) {
    Random::SetSeed(3);
    const float expected = Random::Value();
    Random::SetSeed(3);
    const auto system = Make(R"(<ParticleSystem burst="3" speed="0" lifetime="9" worldSpace="true"/>)");
    system->Object()->SetPosition({2, 0, 0});
    Tick(2);
    system->Object()->SetPosition({50, 0, 0});
    EXPECT_NEAR(system->WorldBounds().center.x, 2, 1e-3);
    EXPECT_EQ(Random::Value(), expected);
}

} // namespace
} // namespace engine
