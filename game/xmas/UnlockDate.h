#pragma once

// A calendar date the advent calendar shows for a day; no flow compares it with the clock.
class UnlockDate {
public:
    UnlockDate(int day, int month, int year) : day(day), month(month), year(year) {}

    int day;
    int month;
    int year;
};
