/*
 * Checks a value holder that knows its owner: its defaults, its two change events and its
 * arithmetic with vectors. Assigning a different value stores it, then fires Changed with the
 * owner and ValueChanged with the old and new values. Owner logs each event with the value read at
 * that moment, which shows both the order and that the value is already stored.
 */
#include "libs/GuiSystem2/Property.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/Vector2.h"

namespace {

struct Owner;
using Text = Property<Owner*, std::string>;

struct Owner {
    // The property keeps the pointer given here and hands it to the handlers as the sender.
    Text name{this};
    Property<Owner*, Vector2> position{this};
    std::vector<std::string> calls;
    std::vector<Text::EventData> changes;

    void onChanged(Owner* sender) {
        EXPECT_EQ(sender, this);
        calls.push_back("Changed:" + name.Get());
    }
    void onValueChanged(Text::EventData data) {
        calls.push_back("ValueChanged:" + name.Get());
        changes.push_back(data);
    }
};

TEST(PropertyTest, StartsAtTheDefaultOfItsType) {
    Owner o;
    EXPECT_EQ(o.name.Get(), "");
    EXPECT_EQ(o.position.Get(), Vector2(0, 0));
    // A plain local float would be indeterminate here; the property makes it 0.
    Property<Owner*, float> number(&o);
    EXPECT_EQ(number.Get(), 0.f);
}

TEST(PropertyTest, SettingTheCurrentValueFiresNothing) {
    Owner o;
    o.name.Changed += event_handler(&o, &Owner::onChanged);
    o.name.ValueChanged += event_handler(&o, &Owner::onValueChanged);
    o.name = "";
    o.name.Set("");
    EXPECT_TRUE(o.calls.empty());
}

TEST(PropertyTest, WithoutValueChangedSubscribersOnlyChangedFires) {
    Owner o;
    o.name.Changed += event_handler(&o, &Owner::onChanged);
    // The assignment expression itself yields the new value.
    EXPECT_EQ(o.name = "river", "river");
    EXPECT_EQ(o.calls, (std::vector<std::string>{"Changed:river"}));
}

TEST(PropertyTest, ChangedFiresBeforeValueChangedAndBothSeeTheNewValue) {
    Owner o;
    // Set before the handlers are added, so that only the second change is logged.
    o.name = "old";
    o.name.Changed += event_handler(&o, &Owner::onChanged);
    o.name.ValueChanged += event_handler(&o, &Owner::onValueChanged);
    o.name = "new";
    EXPECT_EQ(o.calls, (std::vector<std::string>{"Changed:new", "ValueChanged:new"}));
    ASSERT_EQ(o.changes.size(), 1u);
    EXPECT_EQ(o.changes[0].sender, &o);
    EXPECT_EQ(o.changes[0].newValue, "new");
    EXPECT_EQ(o.changes[0].oldValue, "old");
}

TEST(PropertyTest, WritingThroughGetValueFiresNothing) {
    Owner o;
    o.name.Changed += event_handler(&o, &Owner::onChanged);
    // This is a reference to the stored value: writing through it bypasses the comparison and the
    // events, so no subscriber hears of the change.
    o.name.GetValue() = "quiet";
    EXPECT_EQ(o.name(), "quiet");
    EXPECT_TRUE(o.calls.empty());
}

TEST(PropertyTest, VectorPropertiesCombineWithoutChanging) {
    Owner o;
    Owner other;
    o.position = Vector2(2, 3);
    EXPECT_EQ(o.position * Vector2(2, 10), Vector2(4, 30));
    EXPECT_EQ(o.position + Vector2(1, 1), Vector2(3, 4));
    EXPECT_EQ(o.position - Vector2(1, 1), Vector2(1, 2));
    EXPECT_EQ(o.position.Get(), Vector2(2, 3));
    other.position = o.position;
    EXPECT_EQ(static_cast<Vector2>(other.position), Vector2(2, 3));
}

} // namespace
