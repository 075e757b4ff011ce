#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void CollectInHierarchyOrder(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy() || object.IsDestroyRequested()) return;
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const GameObject& child = *t->GetChild(i)->gameObject();
        // A nested canvas sorts on its own.
        if (!child.GetComponent<Canvas>()) CollectInHierarchyOrder(child, out);
    }
}

void CollectDrawOrder(std::vector<Graphic*>& out) {
    out.clear();
    std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](Canvas* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) CollectInHierarchyOrder(*c->gameObject(), out);
}

Button* ButtonAtOrAbove(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (Button* b = t->gameObject()->GetComponent<Button>()) return b;
    return nullptr;
}

Graphic* TopmostCatcher(const std::vector<Graphic*>& drawOrder, Vector2 canvasPoint) {
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->groupsBlockRaycasts()) continue;
        const auto* rect = g->GetComponent<RectTransform>();
        if (rect && rect->canvasRect().Contains(canvasPoint)) return g;
    }
    return nullptr;
}

Graphic* Dispatch(std::vector<Graphic*>& scratch, Vector2 screenPixelsTopLeft) {
    CollectDrawOrder(scratch);
    Graphic* hit = TopmostCatcher(scratch, Canvas::ScreenToCanvas(screenPixelsTopLeft));
    if (!hit) return nullptr;
    if (Button* button = ButtonAtOrAbove(*hit->gameObject())) button->Press();
    return hit;
}

}  // namespace

void UISystem::ReadInput() {
    for (Vector2 press : Input::pointerPresses()) Dispatch(order_, press);
    // By index without a copy: a listener may add components.
    const std::vector<Component*>& all = World::Current().allComponents();
    for (size_t i = 0; i < all.size(); ++i)
        if (auto* button = dynamic_cast<Button*>(all[i]);
            button && button->shortcut != KeyCode::None && Input::GetKeyDown(button->shortcut))
            button->Press();
}

Graphic* UISystem::DispatchPress(Vector2 screenPixelsTopLeft) {
    std::vector<Graphic*> scratch;
    return Dispatch(scratch, screenPixelsTopLeft);
}

std::vector<Graphic*> UISystem::DrawOrder() {
    std::vector<Graphic*> out;
    CollectDrawOrder(out);
    return out;
}

}  // namespace engine
