#pragma once

#include <functional>
#include <memory>
#include <utility>

// Keeps a widget open. Copies share the one hold, so it can travel in a lambda; it is given back exactly once, by
// release() or when the last copy dies, and not at all once the widget is gone. For the GUI thread only.
class [[nodiscard]] Hold
{
public:
    // A member of whatever is held. Destroying or replacing it voids the holds that are still out.
    class Anchor
    {
    public:
        Hold issue(std::function<void()> giveBack) const { return {m_alive, std::move(giveBack)}; }

    private:
        std::shared_ptr<void> m_alive = std::make_shared<char>();
    };

    Hold() = default; // Holds nothing.

    void release() const
    {
        if (m_state)
            m_state->release();
    }

private:
    struct State
    {
        ~State() { release(); }

        void release()
        {
            if (!std::exchange(alive, {}).expired())
                giveBack();
        }

        std::weak_ptr<void> alive;
        std::function<void()> giveBack;
    };

    Hold(std::weak_ptr<void> alive, std::function<void()> giveBack)
        : m_state(std::make_shared<State>())
    {
        m_state->alive = std::move(alive);
        m_state->giveBack = std::move(giveBack);
    }

    std::shared_ptr<State> m_state;
};
