/*
 * Numbers the keys from 0 without gaps, so that a key can index a table of Count entries.
 */
#pragma once

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F11,
    Count
};

}  // namespace engine
