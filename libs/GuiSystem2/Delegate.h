#pragma once
#include "libs/GuiSystem2/DelegateBlocks.h"
#include "libs/GuiSystem2/IDelegate.h"

// A member function of one object as a subscriber; the object is not owned.
template <class Class, class T>
class Delegate : public IDelegate<T> {
public:
    using Method = void (Class::*)(T);

    Delegate(Class* object, Method method) : object(object), method(method) {}

    static void* operator new(size_t size) {
        static_assert(sizeof(Delegate) <= DelegateBlocks::kSize, "a delegate fits a block");
        (void)size;
        return DelegateBlocks::take();
    }
    static void operator delete(void* block) { DelegateBlocks::give(block); }

    // Nothing of the delegate is touched after the call: a handler may unsubscribe itself.
    void Invoke(T arg) override { (object->*method)(arg); }

    bool Match(IDelegate<T>* other) override {
        // Another kind of delegate never denotes the same subscriber.
        const auto* same = dynamic_cast<Delegate<Class, T>*>(other);
        return same && same->object == object && same->method == method;
    }

private:
    Class* object;
    Method method;
};

// Makes the delegate of ev += event_handler(this, &Class::handler); whoever takes it owns it.
template <class Class, class T>
IDelegate<T>* event_handler(Class* object, void (Class::*method)(T)) {
    return new Delegate<Class, T>(object, method);
}
