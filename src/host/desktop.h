#pragma once

#include <string>
#include <vector>

namespace host {

// What the host asks of the desktop around the game.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void CopyText(const std::string& text) = 0;
    virtual void OpenLink(const std::string& address) = 0;
    // Shows the player a message outside the game's own picture.
    virtual void ShowNotice(const std::string& title, const std::string& text) = 0;
};

// The real clipboard, browser and message boxes.
class SystemDesktop : public Desktop {
public:
    void CopyText(const std::string& text) override;
    void OpenLink(const std::string& address) override;
    void ShowNotice(const std::string& title, const std::string& text) override;
};

// For runs without a window: it only remembers what it was asked.
class HeadlessDesktop : public Desktop {
public:
    void CopyText(const std::string& text) override { clipboard = text; }
    void OpenLink(const std::string& address) override { openedLinks.push_back(address); }
    void ShowNotice(const std::string&, const std::string& text) override { notices.push_back(text); }

    std::string clipboard;
    std::vector<std::string> openedLinks;
    std::vector<std::string> notices;
};

} // namespace host
