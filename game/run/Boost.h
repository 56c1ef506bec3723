#pragma once

// One timed speed boost: it multiplies the base speed while it lives.
class Boost {
  public:
    // Only timed boosts become a Boost; the permanent kinds go straight to the extra speed.
    enum BOOSTTYPE { BOOST_TIMED = 0, BOOST_EXTRA_SPEED_UP = 1, BOOST_EXTRA_SPEED_DOWN = 2 };

    explicit Boost(BOOSTTYPE boostType) : type(boostType) {}

    void update() { --life; }
    bool done() const { return life < 0; }
    float getBoost() const { return 1.4f; }
    BOOSTTYPE getType() const { return type; }

  private:
    int life = 120;
    BOOSTTYPE type;
};
