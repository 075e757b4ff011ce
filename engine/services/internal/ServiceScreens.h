#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {

class GameObject;

// The full-screen things a service stand-in shows (an advertisement, a form): each a full-screen
// panel with its own buttons on a top canvas, in every run, so keys and presses meet the same
// screen headless as in the window. A drawn panel waits for its buttons; an undrawn one (headless
// runs) is invisible but blocks and works the same, and also closes by itself once
// autoCloseSeconds of Time::realtimeSinceStartup (the frame clock there) have passed.
class ServiceScreens {
public:
    struct Options {
        bool drawPanels = false;
        double autoCloseSeconds = 3;
    };

    // A button of the panel that does something and then closes the screen.
    struct Choice {
        std::string caption;
        KeyCode shortcut = KeyCode::None;
        std::function<void()> onChosen;
    };

    // onClosed runs on the main loop when the screen closes (after a choice's onChosen).
    void Open(const std::string& title, const Options& options, std::function<void()> onClosed,
              std::vector<Choice> choices = {});
    // Closes the screens whose time is up; called once per frame.
    void Tick();
    size_t openCount() const { return open_.size(); }

    static constexpr int sortingOrder = 32000;
    static constexpr const char* closeCaption = "닫기";

private:
    struct Screen {
        uint64_t id;
        // On Time::realtimeSinceStartup; negative for a panel that waits for its buttons.
        double closeAt;
        Ref<GameObject> panel;
        std::function<void()> onClosed;
    };
    GameObject* BuildPanel(const std::string& title, uint64_t id, std::vector<Choice> choices);
    void Close(uint64_t id);

    std::vector<Screen> open_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
