#include "host/PhoneDialogs.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstdio>
#include <cstring>

namespace {

// One choice of a box.
struct Choice {
    const char* label;
    const char* answer; // "" for none
    bool roundTrip;
};

// A kind of box: its title, the text before and after the subject, whether the answer names the subject
// (the store's product), then the Enter and the Escape choice.
struct Box {
    const char* kind;
    const char* title;
    const char* before;
    const char* after;
    bool answerNamesSubject;
    Choice enter, escape;
};

const Box kBoxes[] = {
    {"dialog", "Message", "", "", false, {"Yes", "dialog yes", false}, {"No", "dialog no", false}},
    {"store", "Test store", "This is a test store: no money is involved.\n\nBuy ", " for ", true,
     {"Buy", "store bought", false}, {"Cancel", "store cancelled", false}},
    {"post", "Post", "Post on the social page:\n\n", "", false, {"Done", "post done", false},
     {"Failed", "post failed", false}},
    // The activity has no answer for a post on the microblog that failed.
    {"tweet", "Post", "Post on the microblog:\n\n", "", false, {"Done", "tweet done", false}, {"Failed", "", false}},
    // On the phone the browser covers the game, which comes back to the foreground after it.
    {"browser", "Browser", "The browser opens\n\n", "", false, {"Done", "", true}, {"Failed", "", false}},
};

PhoneDialogs::Reply replyOf(const Box& box, const Choice& choice, const std::string& subject) {
    PhoneDialogs::Reply reply;
    reply.answer = choice.answer;
    if (box.answerNamesSubject) reply.text = subject;
    reply.roundTrip = choice.roundTrip;
    return reply;
}

} // namespace

PhoneDialogs::Reply PhoneDialogs::ask(const std::string& presentation, unsigned windowId,
                                       const std::string& program) {
    const size_t tab = presentation.find('\t');
    const std::string kind = presentation.substr(0, tab);
    std::string subject = tab == std::string::npos ? "" : presentation.substr(tab + 1);
    std::string detail;
    if (const size_t second = subject.find('\t'); second != std::string::npos) {
        detail = subject.substr(second + 1);
        subject.resize(second);
    }
    const Box* box = nullptr;
    for (const Box& b : kBoxes)
        if (kind == b.kind) box = &b;
    if (!box) {
        std::fprintf(stderr, "tovik-desktop: the activity presents an unknown \"%s\"\n", kind.c_str());
        return {};
    }
    std::string message = box->before + subject;
    if (!detail.empty()) message += box->after + detail;
    // The box goes over the game's window when that is an X11 one.
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const bool x11 = window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
    const MessageBoxProcess::Box shown{box->title, message, box->enter.label, box->escape.label,
                                       x11 ? static_cast<unsigned long>(info.info.x11.window) : 0};
    // As SDL does around a box of its own: keys held when the box took the keyboard are let go, and the game's
    // window comes back to the front after it.
    SDL_ResetKeyboard();
    MessageBoxProcess::Choice chosen = MessageBoxProcess::Escape;
    std::string why;
    if (!MessageBoxProcess::choose(program, shown, &chosen, &why)) {
        std::fprintf(stderr, "tovik-desktop: cannot show the box \"%s\" (%s): taking \"%s\"\n", box->title,
                     why.c_str(), box->escape.label);
        chosen = MessageBoxProcess::Escape;
    }
    if (window) SDL_RaiseWindow(window);
    return replyOf(*box, chosen == MessageBoxProcess::Enter ? box->enter : box->escape, subject);
}
