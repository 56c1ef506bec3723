#pragma once

// The shop's purchase rule: a balance short of the price stores the price for the not-enough-stars
// message, shows it and changes nothing; otherwise the price is spent.
class StarPayment {
public:
    // Whether the stars were spent: a buyer grants nothing otherwise.
    static bool pay(int price);
};
