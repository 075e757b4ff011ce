/*
 * Every draw goes through Next, which advances the one shared state, so results depend on the
 * order of all calls since seeding. Without InitState, the fixed starting words give the same
 * sequence in each run.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
uint32_t state[4] = {123456789u, 362436069u, 521288629u, 88675123u};
}

void Random::InitState(uint32_t seed) {
    // Spread the seed over the four words, as a linear congruential step each.
    state[0] = seed;
    for (int i = 1; i < 4; ++i) state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
    // An all-zero state would produce zeros forever.
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

uint32_t Random::Next() {
    uint32_t t = state[0] ^ (state[0] << 11);
    state[0] = state[1];
    state[1] = state[2];
    state[2] = state[3];
    state[3] = state[3] ^ (state[3] >> 19) ^ t ^ (t >> 8);
    return state[3];
}

float Random::value() {
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

int Random::Range(int min, int max) {
    // Returns without a draw, so the sequence doesn't advance.
    if (max <= min) return min;
    // The 64-bit difference can't overflow. Scaling then keeps the high word: for Range(0, 10), a
    // draw of 0x80000000 gives 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min +
                            static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
