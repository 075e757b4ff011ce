/*
 * Keeps the handlers in lists that never change once published: Swap copies the current list,
 * changes the copy and publishes it, while Raise and handlerCount read whichever list is
 * published. Each list links to the one it replaced, and the destructor frees that chain.
 */
#include "Resource/Scripts/Admob/AdEvent.h"

#include <algorithm>

#include "engine/core/ErrorBoundary.h"

namespace game {

AdEvent::~AdEvent() {
    const List* list = handlers_.load();
    while (list) {
        const List* replaced = list->replaced;
        delete list;
        list = replaced;
    }
}

// change runs once per attempt, each time on a fresh copy, so it must not move its captures away.
template <class Change>
void AdEvent::Swap(Change change) {
    const List* current = handlers_.load(std::memory_order_acquire);
    for (;;) {
        auto* next = new List{current->entries, current};
        change(next->entries);
        if (handlers_.compare_exchange_weak(current, next, std::memory_order_acq_rel,
                                            std::memory_order_acquire))
            return;
        delete next;  // never published; current now holds the list that won
    }
}

AdEvent::Token AdEvent::Subscribe(Handler handler) {
    const Token token = nextToken_.fetch_add(1);
    Swap([&](std::vector<Entry>& entries) { entries.push_back(Entry{token, handler}); });
    return token;
}

void AdEvent::Unsubscribe(Token token) {
    Swap([token](std::vector<Entry>& entries) {
        std::erase_if(entries, [token](const Entry& e) { return e.token == token; });
    });
}

void AdEvent::Raise() const {
    const List* list = handlers_.load(std::memory_order_acquire);
    // A handler that unsubscribes another here publishes a new list; this walk stays on the old
    // one, so the removed handler can still run once.
    for (const Entry& e : list->entries) engine::RunGuarded(nullptr, "ad manager event", e.handler);
}

size_t AdEvent::handlerCount() const {
    return handlers_.load(std::memory_order_acquire)->entries.size();
}

}  // namespace game
