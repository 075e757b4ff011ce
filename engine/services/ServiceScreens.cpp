#include "engine/services/internal/ServiceScreens.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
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
                          std::function<void()> onClosed) {
    uint64_t id = nextId_++;
    Screen screen{id, -1, nullptr, std::move(onClosed)};
    if (options.drawPanels)
        screen.panel = BuildPanel(title, id);
    else
        screen.closeAt = Time::realtimeSinceStartupAsDouble + options.autoCloseSeconds;
    open_.push_back(std::move(screen));
}

void ServiceScreens::Tick() {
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
    Screen screen = std::move(*it);
    open_.erase(it);
    if (screen.panel) Object::Destroy(screen.panel.Get());
    screen.onClosed();
}

GameObject* ServiceScreens::BuildPanel(const std::string& title, uint64_t id) {
    GameObject* root = GameObject::Create("ServiceScreen");
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    Place(root, {0, 0}, {1, 1}, {0, 0});
    Object::DontDestroyOnLoad(root);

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

    GameObject* close = GameObject::Create("CloseButton", root->transform());
    Place(close, {0.5f, 0.15f}, {0.5f, 0.15f}, {240, 80});
    close->AddComponent<Image>()->color = Color(0.25f, 0.25f, 0.3f, 1);
    auto* button = close->AddComponent<Button>();
    button->shortcut = KeyCode::Return;  // the game locks the pointer; Enter closes it too
    button->onClick.AddListener([this, id] { Close(id); });
    GameObject* captionObject = GameObject::Create("Caption", close->transform());
    Place(captionObject, {0, 0}, {1, 1}, {0, 0});
    auto* caption = captionObject->AddComponent<Text>();
    caption->text = closeCaption;
    caption->alignment = TextAnchor::MiddleCenter;
    caption->raycastTarget = false;
    return root;
}

}  // namespace engine
