#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Shows the ad service's banner while its scene is up and hides it when the scene goes (the
// corridor shows none). Loads the banner the first time, so the menu asks for it only once.
class MenuBanner : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
