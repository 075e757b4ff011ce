/*
 * Flattens the enabled canvases into one back-to-front list of graphics and answers input and
 * visibility questions from it. Pointer presses and shortcut keys search that list from its end,
 * so what is drawn last is asked first. ReadInput dispatches presses, then keys, and finally
 * reports the resulting UI state to the input system. The per-frame paths reuse the system's
 * scratch lists, while the static entry points build their own.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Appends in pre-order: an object's graphics come before its children's, so children draw on top
// of their parent. An inactive object drops its whole subtree.
void CollectInHierarchyOrder(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy() || object.IsDestroyRequested()) return;
    // The object's own list, not GetComponents: this runs every frame and must not allocate.
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get());
            g && g->isActiveAndEnabled() && !g->IsDestroyRequested())
            out.push_back(g);
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const GameObject& child = *t->GetChild(i)->gameObject();
        // A nested canvas sorts on its own.
        if (!child.GetComponent<Canvas>()) CollectInHierarchyOrder(child, out);
    }
}

// The enabled canvases, back to front.
void CollectCanvases(std::vector<Canvas*>& canvases) {
    // Clearing keeps the capacity, which lets later frames refill the list without allocating.
    canvases.clear();
    for (Component* c : World::Current().allComponents())
        if (auto* canvas = dynamic_cast<Canvas*>(c);
            canvas && canvas->isActiveAndEnabled() && !canvas->IsDestroyRequested())
            canvases.push_back(canvas);
    // A stable insertion sort: a scene has a handful of canvases, and std::stable_sort would
    // allocate a buffer every frame.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
}

void CollectDrawOrder(UISystem::Scratch& scratch) {
    CollectCanvases(scratch.canvases);
    scratch.order.clear();
    for (Canvas* c : scratch.canvases) CollectInHierarchyOrder(*c->gameObject(), scratch.order);
}

// A graphic that fails this lets the press through to whatever lies beneath it.
bool CatchesPresses(const Graphic& g) {
    return g.raycastTarget && g.groupsBlockRaycasts();
}

bool CoversCanvas(const Graphic& g) {
    const auto* rect = g.GetComponent<RectTransform>();
    // Without a rectangle there is no area to compare, so the graphic cannot count as a screen.
    if (!rect) return false;
    const RectTransform::Rect r = rect->canvasRect();
    const Vector2 canvas = Canvas::size();
    constexpr float kSlack = 0.5f;  // reference pixels of rounding
    // On a 1280-wide canvas, a rectangle from 0.4 to 1279.6 still covers the width, as 1279.6 is
    // at least 1279.5.
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= canvas.x - kSlack &&
           r.y + r.height >= canvas.y - kSlack;
}

// Blocking already, or drawn while its fade-in has not yet switched its pointer blocking on.
// The rectangle last: most graphics over a canvas are hidden, and it is the dearest test.
bool IsScreenUpOrComing(const Graphic& g) {
    return g.raycastTarget &&
           (g.groupsBlockRaycasts() || g.drawnColor().a > Graphic::kUnseenAlpha) && CoversCanvas(g);
}

// Index in drawOrder of the topmost blocking screen, or -1.
int TopmostBlockingIndex(const std::vector<Graphic*>& drawOrder) {
    for (int i = static_cast<int>(drawOrder.size()) - 1; i >= 0; --i)
        if (CatchesPresses(*drawOrder[i]) && CoversCanvas(*drawOrder[i])) return i;
    return -1;
}

Graphic* TopmostCatcher(const std::vector<Graphic*>& drawOrder, Vector2 canvasPoint) {
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        Graphic* g = *it;
        if (!CatchesPresses(*g)) continue;
        const auto* rect = g->GetComponent<RectTransform>();
        // Tests the scaled rectangle, so the hit area matches what is drawn.
        if (rect && rect->canvasRect().Contains(canvasPoint)) return g;
    }
    return nullptr;
}

// The list is rebuilt on each call, so a press sees what an earlier one in the same frame changed.
Graphic* Dispatch(UISystem::Scratch& scratch, Vector2 screenPixelsTopLeft) {
    CollectDrawOrder(scratch);
    Graphic* hit = TopmostCatcher(scratch.order, Canvas::ScreenToCanvas(screenPixelsTopLeft));
    if (!hit) return nullptr;
    // The hit is returned even when no button is found: a plain panel still consumes the press.
    if (Button* button = Button::AtOrAbove(*hit->gameObject())) button->Press();
    return hit;
}

Button* DispatchKey(UISystem::Scratch& scratch, KeyCode key) {
    CollectDrawOrder(scratch);
    const std::vector<Graphic*>& order = scratch.order;
    // With no blocking screen the index is -1, and the clamp makes the search run through the
    // whole list.
    const int lowest = std::max(0, TopmostBlockingIndex(order));
    // The blocking graphic itself is included: with 6 graphics and the blocker at 3, indices 5, 4
    // and 3 are tried. A bound button that is not interactable now is passed over and the search
    // goes on, unlike a pointer press, which ends at its catcher.
    for (int i = static_cast<int>(order.size()) - 1; i >= lowest; --i) {
        Button* button = Button::AtOrAbove(*order[i]->gameObject());
        if (button && std::ranges::find(button->shortcuts, key) != button->shortcuts.end() &&
            button->IsInteractableNow()) {
            button->Press();
            return button;
        }
    }
    return nullptr;
}

}  // namespace

void UISystem::ReadInput() {
    // One press that nothing catches is enough to set this, even if others in the frame hit the
    // UI.
    bool pressMissedUi = false;
    for (Vector2 press : Input::pointerPresses())
        if (!Dispatch(scratch_, press)) pressMissedUi = true;
    // Visits the key codes strictly between None and Count.
    for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k)
        if (const auto key = static_cast<KeyCode>(k); Input::GetKeyDown(key))
            DispatchKey(scratch_, key);
    if (auto* input = Engine::Current().FindSystem<InputSystem>()) {
        // Collected again because the presses and keys above may have opened or closed a screen.
        CollectDrawOrder(scratch_);
        input->ReportUi({TopmostBlockingIndex(scratch_.order) >= 0, pressMissedUi});
    }
}

// A local scratch is used here since a static method has no system lists to reuse.
Graphic* UISystem::DispatchPress(Vector2 screenPixelsTopLeft) {
    Scratch scratch;
    return Dispatch(scratch, screenPixelsTopLeft);
}

Button* UISystem::DispatchShortcut(KeyCode key) {
    Scratch scratch;
    return DispatchKey(scratch, key);
}

bool UISystem::IsScreenShownAbove(const Canvas& canvas) {
    // The frame's input is long dispatched: its lists are free to reuse.
    CollectCanvases(scratch_.canvases);
    const auto& canvases = scratch_.canvases;
    // The list is sorted back to front, so everything after this canvas is drawn over it,
    // including later canvases with an equal sortingOrder. A canvas that is not in the list, such
    // as a disabled one, yields false.
    auto above = std::ranges::find(canvases, &canvas);
    if (above == canvases.end()) return false;
    std::vector<Graphic*>& order = scratch_.order;
    order.clear();
    for (++above; above != canvases.end(); ++above)
        CollectInHierarchyOrder(*(*above)->gameObject(), order);
    return std::ranges::any_of(order, [](const Graphic* g) { return IsScreenUpOrComing(*g); });
}

Graphic* UISystem::TopmostBlockingScreen() {
    Scratch scratch;
    CollectDrawOrder(scratch);
    const int i = TopmostBlockingIndex(scratch.order);
    return i < 0 ? nullptr : scratch.order[i];
}

std::vector<Graphic*> UISystem::DrawOrder() {
    Scratch scratch;
    CollectDrawOrder(scratch);
    // The list is a member of a local, so a plain return would copy it.
    return std::move(scratch.order);
}

}  // namespace engine
