#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What a shown advertisement earned: millionths of the currency unit, and the currency code.
struct AdRevenue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

}  // namespace engine
