/*
 * Gives the screen tests builders for panels and buttons, readers for a panel's input state, and a
 * loop that steps frames until a condition holds.
 */
#pragma once

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Helpers shared by the screen tests: panels, buttons, and stepping until something holds.
class ScreenFixture : public EngineFixture {
protected:
    static engine::CanvasGroup* MakePanel(const std::string& name,
                                          engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::CanvasGroup>();
    }
    static engine::Button* MakeButton(const std::string& name,
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    static bool Open(const engine::CanvasGroup* g) { return g->interactable && g->blocksRaycasts; }
    // Not the opposite of Open: with just one of the two flags set, both return false, so tests
    // name the state they mean.
    static bool Closed(const engine::CanvasGroup* g) {
        return !g->interactable && !g->blocksRaycasts;
    }

    // Frames stepped until done() holds (checked after each frame), or -1 after maxFrames.
    int FramesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        // done() is not asked before the first frame, so success is at least 1 and a result above
        // 0 tells it from a timeout.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (done()) return frame;
        }
        return -1;
    }
    double RealNow() const { return engine::Time::realtimeSinceStartupAsDouble; }

    // At this length 0.2 s is 12 frames and 0.3 s is 18.
    static constexpr double kFrame = 1.0 / 60.0;
};
