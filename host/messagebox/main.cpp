// The desktop host's message box, a program of its own (see host/MessageBoxProcess.h): shows one box with
// SDL and prints the player's choice.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "host/MessageBoxProcess.h"

int main(int argc, char** argv) {
    using Box = MessageBoxProcess;
    if (argc != Box::Arguments) {
        std::printf("the box's program takes a title, a message, two labels and an X11 window (0 for none)\n");
        return 2;
    }
    // Transient for the game's window, so that a window manager keeps the box over it. Without that window
    // the box stands on its own.
    SDL_Window* parent = nullptr;
    const unsigned long parentId = std::strtoul(argv[Box::Parent], nullptr, 10);
    if (parentId && SDL_Init(SDL_INIT_VIDEO) == 0)
        parent = SDL_CreateWindowFrom(reinterpret_cast<void*>(static_cast<uintptr_t>(parentId)));
    enum { kEnter = 0, kEscape = 1 };
    // SDL lists the buttons right to left; Enter and Escape pick them whatever their place.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kEscape, argv[Box::EscapeLabel]},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kEnter, argv[Box::EnterLabel]},
    };
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, parent, argv[Box::Title], argv[Box::Message],
                                  SDL_arraysize(buttons), buttons, nullptr};
    // Closing the box with the window manager leaves no button chosen, which counts as Escape.
    int chosen = -1;
    const bool shown = SDL_ShowMessageBox(&data, &chosen) == 0;
    std::printf("%s\n", !shown ? SDL_GetError() : chosen == kEnter ? Box::kEnterWord : Box::kEscapeWord);
    if (parent) SDL_DestroyWindow(parent);
    SDL_Quit();
    return shown ? 0 : 1;
}
