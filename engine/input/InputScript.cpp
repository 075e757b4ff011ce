/*
 * Builds a script by chained calls that each fill in one kind of event and pass it to Add, which
 * keeps the list sorted by time.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/input/InputFrame.h"

namespace engine {

InputScript& InputScript::Hold(std::string_view axis, float value, double at) {
    int index = InputFrame::AxisIndex(axis);
    ENGINE_ASSERT(index >= 0, "unknown axis");
    InputEvent event;
    event.kind = InputEvent::Kind::Hold;
    event.at = at;
    // Keeps the stored index valid for AxisNames even when the name was unknown.
    event.axis = std::max(index, 0);
    event.value = value;
    return Add(event);
}

InputScript& InputScript::Press(KeyCode key, double at) {
    InputEvent event;
    event.kind = InputEvent::Kind::Press;
    event.at = at;
    event.key = key;
    return Add(event);
}

InputScript& InputScript::Click(Vector2 position, double at) {
    InputEvent event;
    event.kind = InputEvent::Kind::Click;
    event.at = at;
    event.position = position;
    return Add(event);
}

InputScript& InputScript::Add(InputEvent event) {
    // Finds the first event strictly later than the new one: adding time 2 to 0, 2, 5 inserts it
    // before the 5, after the 2 already there.
    auto later = std::upper_bound(events_.begin(), events_.end(), event.at,
                                  [](double at, const InputEvent& e) { return at < e.at; });
    events_.insert(later, event);
    return *this;
}

}  // namespace engine
