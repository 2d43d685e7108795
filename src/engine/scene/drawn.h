#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

// Counts the changes of the public fields that a canvas draws from, which no setter reports: a canvas that finds the
// count where it was when it was last drawn knows that none of them has changed since, without looking at any.
class DrawnFields {
public:
    static std::uint64_t Changes() { return s_changes; }
    // For what such a field depends on that is no field, such as the language chosen.
    static void Count() { ++s_changes; }

private:
    static inline std::uint64_t s_changes = 0;
};

// A public field that drawing reads, written and read as a plain field is: `group->alpha = 0.5f`. A write that
// changes its value is counted. Member access goes through `->`, or `Get()` for a field of a struct.
template <class T>
class Drawn {
public:
    Drawn() = default;
    Drawn(T value) : m_value(std::move(value)) {} // NOLINT(google-explicit-constructor): it stands for a T
    Drawn(const Drawn&) = default;
    Drawn& operator=(const Drawn& other) { return *this = other.m_value; }
    Drawn& operator=(T value) {
        if (!(m_value == value)) {
            m_value = std::move(value);
            DrawnFields::Count();
        }
        return *this;
    }
    template <class U>
    Drawn& operator+=(const U& step) {
        return *this = m_value + step;
    }
    template <class U>
    Drawn& operator-=(const U& step) {
        return *this = m_value - step;
    }
    template <class U>
    Drawn& operator*=(const U& factor) {
        return *this = m_value * factor;
    }

    operator const T&() const { return m_value; } // NOLINT(google-explicit-constructor)
    const T& Get() const { return m_value; }
    const T& operator->() const
        requires requires(const T& value) { value.operator->(); }
    {
        return m_value;
    }
    const T* operator->() const
        requires(!requires(const T& value) { value.operator->(); })
    {
        return &m_value;
    }
    decltype(auto) operator*() const
        requires requires(const T& value) { *value; }
    {
        return *m_value;
    }
    bool operator==(const T& other) const
        requires std::is_class_v<T>
    {
        return m_value == other;
    }
    explicit operator bool() const
        requires std::is_class_v<T> && requires(const T& value) { static_cast<bool>(value); }
    {
        return static_cast<bool>(m_value);
    }

private:
    T m_value{};
};

} // namespace engine
