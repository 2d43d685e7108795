#pragma once

// Sets a flag for as long as it lives, and clears it however the scope ends: a purchase that waits on the board keeps
// its card from starting a second one until it has charged, or given up.
class HeldFlag {
public:
    explicit HeldFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~HeldFlag() { m_flag = false; }
    HeldFlag(const HeldFlag&) = delete;
    HeldFlag& operator=(const HeldFlag&) = delete;

private:
    bool& m_flag;
};
