#include "Resource/Scripts/Admob/AdEvent.h"

#include <algorithm>

#include "engine/core/ErrorBoundary.h"

namespace game {

template <class Change>
void AdEvent::Swap(Change change) {
    std::shared_ptr<const List> current = handlers_.load();
    std::shared_ptr<const List> next;
    do {
        auto edited = std::make_shared<List>(*current);
        change(*edited);
        next = std::move(edited);
    } while (!handlers_.compare_exchange_weak(current, next));
}

AdEvent::Token AdEvent::Subscribe(Handler handler) {
    const Token token = nextToken_.fetch_add(1);
    Swap([&](List& list) { list.push_back(Entry{token, handler}); });
    return token;
}

void AdEvent::Unsubscribe(Token token) {
    Swap([token](List& list) {
        std::erase_if(list, [token](const Entry& e) { return e.token == token; });
    });
}

void AdEvent::Raise() const {
    std::shared_ptr<const List> list = handlers_.load();
    for (const Entry& e : *list) engine::RunGuarded(nullptr, "ad manager event", e.handler);
}

size_t AdEvent::handlerCount() const {
    return handlers_.load()->size();
}

}  // namespace game
