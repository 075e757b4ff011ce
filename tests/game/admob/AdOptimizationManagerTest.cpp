// The ad-frequency rule: the per-session cap, the waiting time on game time and the chance.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Resource/Scripts/Admob/AdOptimizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;
using game::AdOptimizationManager;

namespace {

class AdOptimizationManagerTest : public EngineFixture {
protected:
    // Time::timeScale is static, so a test that leaves it at 0 would otherwise hand that on.
    ~AdOptimizationManagerTest() override { Time::timeScale = 1; }

    // configure runs inside the scene build, so its values are in place before the start step.
    AdOptimizationManager* Start(std::function<void(AdOptimizationManager&)> configure = nullptr) {
        AdOptimizationManager* rule = nullptr;
        LoadFixture([&] {
            rule = GameObject::Create("AdOptimization")->AddComponent<AdOptimizationManager>();
            if (configure) configure(*rule);
        });
        Step();  // the start step takes the session start
        return rule;
    }
    // What the same seed's draws answer, call by call, at the given chance.
    static std::vector<bool> DrawsBelow(uint32_t seed, float chance, int calls) {
        // Uses one draw per call and a strict comparison, so a draw equal to the chance means no.
        Random::InitState(seed);
        std::vector<bool> out;
        for (int i = 0; i < calls; ++i) out.push_back(Random::value() < chance);
        return out;
    }
};

TEST_F(AdOptimizationManagerTest, NoDuringTheWaitingTimeOfGameTimeWhateverTheDraw) {
    // A chance of 1 takes the draw out of play, leaving only the waiting time to say no.
    AdOptimizationManager* rule = Start([](AdOptimizationManager& r) { r.optimalAdFrequency = 1; });
    Time::timeScale = 0;
    driver.RunSeconds(120);  // stopped game time does not count
    EXPECT_FALSE(rule->ShouldShowAd());
    Time::timeScale = 1;
    // 59.5 s and then 0.6 s make 60.1 s, on either side of a wait of 60 s.
    driver.RunSeconds(59.5);
    EXPECT_FALSE(rule->ShouldShowAd());
    driver.RunSeconds(0.6);
    EXPECT_TRUE(rule->ShouldShowAd());
}

TEST_F(AdOptimizationManagerTest, TheChanceFollowsTheGeneratorOnceTheWaitIsOver) {
    AdOptimizationManager* rule = Start();
    driver.RunSeconds(61);
    const uint32_t seed = 99;
    const std::vector<bool> expected = DrawsBelow(seed, 0.15f, 200);
    // Seeded again because computing the expected answers used up draws. The lists match only if
    // ShouldShowAd() draws exactly once per call.
    Random::InitState(seed);
    std::vector<bool> answers;
    for (int i = 0; i < 200; ++i) answers.push_back(rule->ShouldShowAd());
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(rule->adsShown(), 0);  // asking counts nothing
}

TEST_F(AdOptimizationManagerTest, AlwaysNoAtTheCapWithNoCapOrWithNoChance) {
    struct Case {
        const char* what;
        int maxAds;
        float frequency;
        int shown;
    } cases[] = {
        {"five shown", 5, 1, 5},
        {"cap 0", 0, 1, 0},
        {"cap below 0", -2, 1, 0},
        {"chance 0", 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdOptimizationManager* rule = Start([&](AdOptimizationManager& r) {
            r.maxAdsPerSession = c.maxAds;
            r.optimalAdFrequency = c.frequency;
        });
        // Far beyond the waiting time, so in the cases with nothing shown the wait cannot be the
        // reason for the no.
        driver.RunSeconds(400);
        for (int i = 0; i < c.shown; ++i) rule->OnAdShown();
        // Fifty calls, so that a no by luck of the draw cannot pass for the rule.
        for (int i = 0; i < 50; ++i) EXPECT_FALSE(rule->ShouldShowAd());
    }
}

}  // namespace
