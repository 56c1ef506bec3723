#pragma once
#include <string>

// A message box shown by a small program of its own, started afresh beside the host's. SDL shows an X11 box
// from a forked copy of the calling process; forked from the host, where the Java VM's, the GL driver's and
// the sound's threads run, that copy can wait for good on a lock another thread held at the fork (the
// sanitizers' allocator's, say). The program runs nothing of the host's and has one thread when SDL forks it.
class MessageBoxProcess {
public:
    struct Box {
        std::string title, message;
        // The buttons' labels: the first is Enter's, the second Escape's, also taken when the box is closed.
        std::string enter, escape;
        // The X11 window the box belongs to, 0 for none.
        unsigned long parent = 0;
    };
    enum Choice { Enter, Escape };

    // The program's arguments after its name, in this order.
    enum Argument { Title = 1, Message, EnterLabel, EscapeLabel, Parent, Arguments };
    // What the program prints on its standard output after the player chose, and ends with status 0; when it
    // cannot show the box it prints the reason and ends with another status.
    static constexpr const char* kEnterWord = "enter";
    static constexpr const char* kEscapeWord = "escape";

    // The program beside the running one, where the build and an installation put it.
    static std::string program();
    // Shows the box through the program and waits for the player; false, with the reason, when no box could
    // be shown.
    static bool choose(const std::string& program, const Box& box, Choice* choice, std::string* why);
};
