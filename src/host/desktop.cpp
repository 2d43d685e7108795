#include "host/desktop.h"

#include "engine/log.h"

#include <SDL.h>

namespace host {

void SystemDesktop::CopyText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::Log::Warning("The clipboard cannot be written: {}", SDL_GetError());
}

void SystemDesktop::OpenLink(const std::string& address) {
    // The address reaches the desktop's opener as one argument; no shell reads it.
    if (SDL_OpenURL(address.c_str()) != 0)
        engine::Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
}

void SystemDesktop::ShowNotice(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow()))
        engine::Log::Warning("{}: {}", title, text);
}

} // namespace host
