#pragma once

// A subscriber of an Event<T>: something that can be called with the event's argument.
template <class T>
class IDelegate {
public:
    virtual ~IDelegate() = default;
    virtual void Invoke(T arg) = 0;
    // True when other stands for the same subscriber.
    virtual bool Match(IDelegate<T>* other) = 0;
};
