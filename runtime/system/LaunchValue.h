#pragma once

namespace sys {

// A value worked out at its first use and kept for the rest of the launch, as the game keeps what
// depends on the screen, which never changes size while it runs. A new launch in the same process
// (each test is one) forgets them all.
class Launch {
public:
    static unsigned number();
    static void startNew();
};

template <class T>
class LaunchValue {
public:
    template <class Make>
    T& get(Make make) {
        if (launch != Launch::number()) {
            value = make();
            launch = Launch::number();
        }
        return value;
    }

private:
    T value{};
    unsigned launch = 0; // launches count from 1
};

} // namespace sys
