/*
 * Checks a cached value that is recalculated on reading, not on marking. Bounds hooks both events
 * and counts them, and its handler adds 10 to the cached value, so the value itself tells how many
 * calculations ran: 10 after one, 20 after two.
 */
#include "libs/GuiSystem2/DirtyProperty.h"

#include <gtest/gtest.h>

#include "libs/GuiSystem2/Delegate.h"

namespace {

// The handlers are bound to this object's address, so a Bounds must stay where it was constructed.
struct Bounds {
    DirtyProperty<int> area;
    int calculations = 0;
    int dirtyReports = 0;
    int previousSeen = -1;
    bool dirtyAgainWhileCalculating = false;

    Bounds() {
        area.Calculate += event_handler(this, &Bounds::calculate);
        area.BecameDirty += event_handler(this, &Bounds::becameDirty);
    }
    void calculate(int& value) {
        previousSeen = value;
        ++calculations;
        value += 10; // builds on the cached value
        if (dirtyAgainWhileCalculating) area.MakeDirty();
    }
    void becameDirty(DirtyProperty<int>* p) {
        EXPECT_EQ(p, &area);
        ++dirtyReports;
    }
};

TEST(DirtyPropertyTest, AFreshPropertyIsDirtyAndCalculatesOnItsFirstRead) {
    Bounds b;
    b.area.MakeDirty();
    // BecameDirty reports only the step from clean to dirty, and a fresh property is already
    // dirty.
    EXPECT_EQ(b.dirtyReports, 0);
    EXPECT_EQ(b.area.GetValue(), 10);
    EXPECT_EQ(b.calculations, 1);
    EXPECT_EQ(b.previousSeen, 0);
}

TEST(DirtyPropertyTest, ManyMarksBetweenReadsCostOneReportAndOneCalculation) {
    Bounds b;
    b.area.GetValue();
    b.area.MakeDirty();
    b.area.MakeDirty();
    EXPECT_EQ(b.dirtyReports, 1);
    EXPECT_EQ(b.area.GetValue(), 20);
    const int& again = b.area;
    EXPECT_EQ(again, 20);
    EXPECT_EQ(b.calculations, 2);
    EXPECT_EQ(b.previousSeen, 10);
}

TEST(DirtyPropertyTest, AMarkDuringTheCalculationSticks) {
    Bounds b;
    b.dirtyAgainWhileCalculating = true;
    b.area.GetValue();
    EXPECT_TRUE(b.area.IsDirty());
    // The one report shows that the flag is cleared before Calculate runs; clearing it afterwards
    // would lose this mark.
    EXPECT_EQ(b.dirtyReports, 1);
    b.dirtyAgainWhileCalculating = false;
    EXPECT_EQ(b.area.GetValue(), 20);
    EXPECT_FALSE(b.area.IsDirty());
}

} // namespace
