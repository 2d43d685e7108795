#pragma once

#include "engine/core/errors.h"
#include "engine/core/ref.h"

#include <memory>

namespace engine {

// Tells a task that it should give up. The default one never does.
class CancellationToken {
public:
    CancellationToken() = default;
    // Cancelled once `owner` is destroyed.
    static CancellationToken WhileAlive(const Ref<const Tracked>& owner) { return CancellationToken(owner); }

    bool IsCanceled() const { return (m_flag && *m_flag) || (m_owner.WasSet() && !m_owner); }
    void ThrowIfCanceled() const {
        if (IsCanceled())
            throw OperationCanceled();
    }

private:
    friend class CancellationSource;

    explicit CancellationToken(AnyRef owner, std::shared_ptr<const bool> flag = nullptr)
        : m_owner(std::move(owner)), m_flag(std::move(flag)) {}

    AnyRef m_owner;
    std::shared_ptr<const bool> m_flag;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken({}, m_flag); }
    void Cancel() { *m_flag = true; }
    bool IsCanceled() const { return *m_flag; }
    // Cancels the tokens given out so far and starts afresh.
    void Renew() { *std::exchange(m_flag, std::make_shared<bool>()) = true; }

private:
    std::shared_ptr<bool> m_flag = std::make_shared<bool>();
};

} // namespace engine
