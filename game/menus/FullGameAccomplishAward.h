#pragma once

class GUIControl;
class VXGuiLabel;

// The badge with how often the whole game was completed; the caller attaches and places its holder.
class FullGameAccomplishAward {
public:
    explicit FullGameAccomplishAward(int count);
    ~FullGameAccomplishAward();
    FullGameAccomplishAward(const FullGameAccomplishAward&) = delete;
    FullGameAccomplishAward& operator=(const FullGameAccomplishAward&) = delete;

    GUIControl* getHolder() const { return holder; }
    GUIControl* getBadge() const { return badge; }
    VXGuiLabel* getLabel() const { return label; }

private:
    GUIControl* holder;
    GUIControl* badge;
    VXGuiLabel* label;
};
