/*
 * Checks rotation conventions, seeded random draws and Perlin noise as plain functions, with no
 * engine or scene. Results are mostly compared within a tolerance or by the angle between two
 * rotations; only repeatability is tested with exact equality.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // X by 90 turns forward to down; Y by 90 then turns down to down.
    ExpectNear(q * Vector3::forward(), {0, -1, 0});
    // Z by 90 turns up to left; Y by 90 then turns left to forward.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up(), {0, 0, 1});
    // A positive yaw turns forward (+z) to the right (+x).
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 180, 5}, Vector3{80, 270, 0}}) {
        Quaternion q = Quaternion::Euler(e);
        // Compares rotations, not angles, since different Euler triples can describe the same
        // rotation.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.eulerAngles()), q), 0.05f);
    }
}

TEST(QuaternionTest, LookRotationAndLerp) {
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    ExpectNear(Quaternion::LookRotation({0, 0, -1}) * Vector3::up(), {0, 1, 0});
    Quaternion half = Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0, 0.1f);
    EXPECT_NEAR((half * Vector3::forward()).magnitude(), 1, 1e-5);
}

// What the forced look relies on: a look rotation keeps the up reference upright (no roll) for
// a forward that points up or down, and the interpolation ends exactly on its target rotation,
// the short way round.
TEST(QuaternionTest, LookRotationStaysUprightAndLerpEndsOnTheTarget) {
    Quaternion look = Quaternion::LookRotation({3, -1, -4}, Vector3::up());
    ExpectNear(look * Vector3::forward(), Vector3{3, -1, -4}.normalized());
    // The right axis staying level is what shows there is no roll, even though this forward points
    // down.
    EXPECT_NEAR((look * Vector3::right()).y, 0, 1e-5f) << "no roll";
    EXPECT_GT((look * Vector3::up()).y, 0);
    Quaternion from = Quaternion::Euler(0, 10, 0);
    EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(from, look, 1), look), 1e-3f);
    Quaternion flipped{-look.x, -look.y, -look.z, -look.w};  // the same rotation
    Quaternion half = Quaternion::Lerp(from, flipped, 0.5f);
    // The two rotations are about 133 degrees apart, so halfway the short way is about 67 from the
    // start; blending towards the negated form without flipping its sign would give about 113. The
    // extra 0.5 is slack.
    EXPECT_LT(Quaternion::Angle(half, from), Quaternion::Angle(from, look) * 0.5f + 0.5f);
}

TEST(RandomTest, SameSeedGivesSameDrawsAndRangesHoldTheirBounds) {
    // Mixes the three kinds of draw, so the comparison covers the sequence they share.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::value());
            out.push_back(static_cast<float>(Random::Range(0, 3)));
            out.push_back(Random::Range(-1.0f, 1.0f));
        }
        return out;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        // The integer range leaves out its upper bound: 2, 3 and 4 can come up, hence three
        // distinct values below. Random::value may reach 1.
        ASSERT_LT(v, 5);
        seen.insert(v);
        float f = Random::value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty range returns its bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(PerlinNoiseTest, StaysInUnitRangeAndIsSmoothAndRepeatable) {
    float prev = Mathf::PerlinNoise(0.0f, 0.3f);
    // Start at the opposite ends, so that the first sample replaces both.
    float lo = 1, hi = 0;
    for (int i = 1; i < 2000; ++i) {
        float x = i * 0.01f;
        float v = Mathf::PerlinNoise(x, 0.3f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Neighbouring samples are 0.01 apart in x.
        EXPECT_LT(std::fabs(v - prev), 0.05f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        prev = v;
    }
    // Rules out a flat result, which would pass the range and smoothness checks.
    EXPECT_GT(hi - lo, 0.3f);
    EXPECT_EQ(Mathf::PerlinNoise(3.7f, -2.1f), Mathf::PerlinNoise(3.7f, -2.1f));
}

}  // namespace
