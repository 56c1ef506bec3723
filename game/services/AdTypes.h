/*
 * Ad slots and ad services by number; the campaign number travels on to Java unchanged, so
 * renumbering alters what Java receives.
 */
#pragma once

namespace AD_CAMPAIGN {
enum type { LAUNCH = 0, GAMEOVER = 1, VIDEO = 2, ANY = 4 };
}

namespace AD_SERVICE {
enum type { CHARTBOOST = 0, APPLIFIER = 1, ADDAPPTR = 2, VUNGLE = 3, ADCOLONY = 4, NONE = 7 };
}
