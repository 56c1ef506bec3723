#pragma once
#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"

// The star wallet: one balance, stored at every change.
class IngameValutaController : public Singleton<IngameValutaController> {
public:
    IngameValutaController();

    int getTotal() const { return balance; }
    // A negative amount is refused; the balance stops at the int range instead of wrapping.
    void ntf_earned(int stars);
    // A spend the balance cannot cover, or a negative one, is refused with a warning and plays no purchase
    // sound. Answers whether the stars were spent: a buyer hands out nothing for a refused payment.
    [[nodiscard]] bool ntf_spend(int stars);
    void savePersist();

private:
    static constexpr const char* kBalanceKey = "DIVODUVIV_INGAMEVALUTACONTROLLER";

    int balance = 0;
    Divoduviv store;
};
