/*
 * Names the kinds of advertisement by which loads are recorded.
 */
#pragma once

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

}  // namespace engine
