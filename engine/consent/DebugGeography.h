#pragma once

namespace engine {

// Where a test device pretends to be when the consent information is updated.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2, RegulatedUSState = 3, Other = 4 };

}  // namespace engine
