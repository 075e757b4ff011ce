#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// An event of the ad manager: handlers without arguments, called in the order of subscription.
// Subscribing and unsubscribing swap the handler list in one compare-and-swap, repeated until it
// succeeds, so both are safe from any thread; raising is for the main loop.
class AdEvent {
public:
    using Handler = std::function<void()>;
    using Token = uint64_t;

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
    using List = std::vector<Entry>;
    template <class Change>
    void Swap(Change change);

    std::atomic<std::shared_ptr<const List>> handlers_{std::make_shared<const List>()};
    std::atomic<Token> nextToken_{1};
};

}  // namespace game
