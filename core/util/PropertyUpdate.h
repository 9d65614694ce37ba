#pragma once

#include <utility>

// The setter of a Qt property that signals only a real change: stores `value`
// in `member` when the two differ, then runs `persist` (when given) and emits
// `changed` on `object`.
template <typename Object, typename Member, typename Value>
void updateProperty(Object* object, Member& member, Value&& value, void (Object::*changed)(),
                    void (Object::*persist)() = nullptr)
{
    if (member == value)
        return;
    member = std::forward<Value>(value);
    if (persist)
        (object->*persist)();
    emit(object->*changed)();
}
