#pragma once
#include <functional>

#include "runtime/engine/Action.h"

namespace eng {

// Calls a member function of an object, at once. The object is held only while the action runs, so
// that an owner which stopped the action may delete the object at once.
class CallMember : public Action {
public:
    template <class T>
    static CallMember* create(T* object, void (T::*member)()) {
        if (!object || !member) return nullptr;
        return make(object, [object, member]() { (object->*member)(); });
    }
    ~CallMember() override;

    void begin(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    CallMember(Ref* object, std::function<void()> call);
    static CallMember* make(Ref* object, std::function<void()> call);
    void let();

    Ref* object;
    std::function<void()> call;
    bool called = false;
    bool holding = false;
};

} // namespace eng
