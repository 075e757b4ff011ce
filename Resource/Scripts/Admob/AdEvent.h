#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// An event of the ad manager: handlers without arguments, called in the order of subscription.
// Subscribing and unsubscribing swap the handler list in one compare-and-swap, repeated until it
// succeeds, so both are safe from any thread; raising is for the main loop. A replaced list is
// kept until the event goes (a raise may still be walking it), so nothing is freed under a reader.
class AdEvent {
public:
    using Handler = std::function<void()>;
    using Token = uint64_t;

    AdEvent() = default;
    ~AdEvent();
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    // The token unsubscribes this handler.
    Token Subscribe(Handler handler);
    void Unsubscribe(Token token);
    // Calls every handler subscribed now; one that throws is logged and the others still run.
    void Raise() const;
    size_t handlerCount() const;

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    struct List {
        std::vector<Entry> entries;
        const List* replaced = nullptr;  // the list this one replaced, freed with the event
    };
    template <class Change>
    void Swap(Change change);

    std::atomic<const List*> handlers_{new List{}};
    std::atomic<Token> nextToken_{1};
};

}  // namespace game
