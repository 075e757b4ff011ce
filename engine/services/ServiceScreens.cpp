/*
 * Builds a panel of UI objects for each screen and keeps it in open_ until it closes. Open hands
 * out an id that the button listeners capture, and both those listeners and Tick end a screen
 * through Close, which looks the id up again. A second close of the same id finds nothing, so
 * onClosed does not run twice.
 */
#include "engine/services/internal/ServiceScreens.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Callers either spread the anchors and pass size 0, to fill that share of the parent, or pass one
// point twice with a fixed size, as for the 240 x 80 buttons.
RectTransform* Place(GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = size;
    return rect;
}
}  // namespace

void ServiceScreens::Open(const std::string& title, const Options& options,
                          std::function<void()> onClosed, std::vector<Choice> choices) {
    uint64_t id = nextId_++;
    // closeAt starts at -1, which Tick passes over; only an undrawn panel gets a time below.
    Screen screen{id, -1, BuildPanel(title, id, std::move(choices)), std::move(onClosed)};
    if (!options.drawPanels) {
        // The renderer skips alpha 0; the UI still sees the panel block and its buttons work.
        screen.panel->AddComponent<CanvasGroup>()->alpha = 0;
        // A headless run may have nobody to press its buttons.
        screen.closeAt = Time::realtimeSinceStartupAsDouble + options.autoCloseSeconds;
    }
    open_.push_back(std::move(screen));
}

void ServiceScreens::Tick() {
    // Ids are gathered first: Close erases from open_ and onClosed may call Open, and either would
    // break a loop over open_.
    std::vector<uint64_t> due;
    for (const Screen& s : open_)
        if (s.closeAt >= 0 && Time::realtimeSinceStartupAsDouble + 1e-6 >= s.closeAt)
            due.push_back(s.id);
    for (uint64_t id : due) Close(id);
}

void ServiceScreens::Close(uint64_t id) {
    auto it =
        std::find_if(open_.begin(), open_.end(), [id](const Screen& s) { return s.id == id; });
    if (it == open_.end()) return;
    // Taken out of the list before the callback runs, so onClosed sees openCount without this
    // screen and may open the next one. It must hold a function, as calling an empty std::function
    // throws.
    Screen screen = std::move(*it);
    open_.erase(it);
    if (screen.panel) Object::Destroy(screen.panel.Get());
    screen.onClosed();
}

GameObject* ServiceScreens::BuildPanel(const std::string& title, uint64_t id,
                                       std::vector<Choice> choices) {
    GameObject* root = GameObject::Create("ServiceScreen");
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    Place(root, {0, 0}, {1, 1}, {0, 0});
    Object::DontDestroyOnLoad(root);

    // Created first, so it draws beneath the title and buttons, which follow it in hierarchy
    // order.
    GameObject* backdrop = GameObject::Create("Backdrop", root->transform());
    Place(backdrop, {0, 0}, {1, 1}, {0, 0});
    backdrop->AddComponent<Image>()->color = Color(0.05f, 0.05f, 0.08f, 1);  // catches every press

    GameObject* label = GameObject::Create("Title", root->transform());
    Place(label, {0.1f, 0.4f}, {0.9f, 0.8f}, {0, 0});
    auto* text = label->AddComponent<Text>();
    text->text = title;
    text->fontSize = 48;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;

    auto addButton = [&](const std::string& name, const std::string& captionText, Vector2 anchor,
                         KeyCode shortcut) {
        GameObject* object = GameObject::Create(name, root->transform());
        Place(object, anchor, anchor, {240, 80});
        object->AddComponent<Image>()->color = Color(0.25f, 0.25f, 0.3f, 1);
        auto* button = object->AddComponent<Button>();
        if (shortcut != KeyCode::None) button->shortcuts = {shortcut};
        GameObject* captionObject = GameObject::Create("Caption", object->transform());
        Place(captionObject, {0, 0}, {1, 1}, {0, 0});
        auto* caption = captionObject->AddComponent<Text>();
        caption->text = captionText;
        caption->alignment = TextAnchor::MiddleCenter;
        caption->raycastTarget = false;
        return button;
    };
    for (size_t i = 0; i < choices.size(); ++i) {
        // Centres the row on 0.5: two choices land at 0.39 and 0.61, three at 0.28, 0.5 and 0.72.
        // Inside the loop there is at least one choice, so size() - 1 cannot wrap.
        const float x = 0.5f + (static_cast<float>(i) - (choices.size() - 1) / 2.0f) * 0.22f;
        Button* button = addButton("ChoiceButton" + std::to_string(i), choices[i].caption,
                                   {x, 0.32f}, choices[i].shortcut);
        // The listener keeps this, so the ServiceScreens must outlive the panel's buttons.
        button->onClick.AddListener([this, id, onChosen = std::move(choices[i].onChosen)] {
            onChosen();
            Close(id);
        });
    }
    // The game locks the pointer; Enter closes it too.
    Button* close = addButton("CloseButton", closeCaption, {0.5f, 0.15f}, KeyCode::Return);
    close->onClick.AddListener([this, id] { Close(id); });
    return root;
}

}  // namespace engine
