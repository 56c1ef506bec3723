/*
 * Pins the English text table: the order, naming and encoding of its rows, the texts themselves,
 * and what lookups do for present, empty, missing and added keys. The structural tests walk the
 * static rows directly, while the lookup tests go through the shared table object and capture the
 * log, because a missing key and an empty row both give the empty text and differ only in the
 * warning. Teardown deletes the shared objects, so rows added by one test do not reach the next.
 */
#include "game/platform/AndroidLocalization.h"

#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableDigest.h"

namespace {

class AndroidLocalizationTest : public ::testing::Test {
protected:
    // One test adds rows and another expects that no table exists when it starts, so the table may
    // not outlive a test. existing() may give null, which delete accepts.
    void TearDown() override {
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
    }
    // Asks for the shared table on each call instead of keeping a pointer, so a test that deletes
    // the table gets the new one from its next call.
    AndroidLocalization* table() { return AndroidLocalization::I(); }
};

// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        // Plain char may be signed; without the cast a byte such as 0xE2 would turn negative and
        // fail the comparisons below.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t length = 0;
        unsigned long code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // The lead byte gives the length of the sequence and the top bits of the code. For E2
            // 80 99 the length is 3 and the code starts as 2; the two following bytes make it 0x80
            // and then 0x2019.
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            // Reached by a continuation byte with no lead byte before it (0x80 to 0xBF) and by
            // 0xF8 and above, which start no sequence.
            return false;
        }
        // A sequence cut off by the end of the string is invalid; checking here also keeps the
        // loop below from reading past the end.
        if (i + length > s.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by sequence length, the lowest code that needs that many bytes; entries 0 and 1
        // are only fillers. C0 80 decodes to 0, below 0x80, and so is refused as overlong.
        static const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Counts matches that do not overlap, since the search resumes after the whole match. The part
// must not be empty, or the search would stay at the same place for ever.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    // compare() clips the range to the length of the text, so a text shorter than the prefix is
    // simply unequal and nothing is thrown.
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string warningLine(const std::string& key) {
    return "std::string AndroidLocalization::get no localization for " + key;
}

// Strictly ascending order also proves the keys distinct. strcmp orders by byte value, so digits
// come before capitals, capitals before the underscore, and the underscore before small letters.
TEST_F(AndroidLocalizationTest, RowsAreDistinctKeysInAscendingByteOrder) {
    ASSERT_EQ(AndroidLocalization::rowCount, 482u);
    for (size_t i = 1; i < AndroidLocalization::rowCount; ++i)
        EXPECT_LT(std::strcmp(AndroidLocalization::rows[i - 1].key, AndroidLocalization::rows[i].key), 0)
            << AndroidLocalization::rows[i].key;
}

// The counts add up to the 482 rows, so a new row needs its area's count raised here as well as
// the total above. TXT__LOADING has no closing underscore because a number follows it: 28 tips of
// two parts and the row with their total make 57.
TEST_F(AndroidLocalizationTest, KeysFollowTheSchemeAndFillEveryArea) {
    // Area prefix and its number of rows.
    const std::map<std::string, size_t> areas = {
        {"TXT__AVOID_HITTING_A_RIVERBANK_", 10},
        {"TXT__BANNER_", 4},
        {"TXT__CHECKPOINT", 10},
        {"TXT__CREDITS_", 18},
        {"TXT__CURTAIN_", 12},
        {"TXT__GIFT_", 26},
        {"TXT__INGAMEMENU_", 11},
        {"TXT__INGAME_METER_NOTIFICATION", 1},
        {"TXT__LOADING", 57},
        {"TXT__MENU_GETSTARS_", 31},
        {"TXT__MENU_STATS__", 9},
        {"TXT__MENU_TUTORIAL_", 2},
        {"TXT__MENU_USESTARS_", 85},
        {"TXT__MISSION_", 78},
        {"TXT__MODALMESSAGE_", 12},
        {"TXT__NEW_HI_SCORE", 1},
        {"TXT__NOTIFICATION_MISSION_COMPLETE", 1},
        {"TXT__NO_INTERNET_CONNECTION", 1},
        {"TXT__SCORE_MENU__", 5},
        {"TXT__SHARE_DIPLOMA_", 6},
        {"TXT__SLIDE_ALONG_RIVERBANK_", 9},
        {"TXT__SPRITEEFFECT_", 2},
        {"TXT__STARTSCREEN_", 5},
        {"TXT__TUTORIAL__", 6},
        {"TXT__XMAS_", 80},
    };
    std::map<std::string, size_t> found;
    for (size_t i = 0; i < AndroidLocalization::rowCount; ++i) {
        const std::string key = AndroidLocalization::rows[i].key;
        ASSERT_TRUE(startsWith(key, "TXT__")) << key;
        // Only the credits keys may hold small letters, as in TXT__CREDITS_producer.
        const bool mixedCase = startsWith(key, "TXT__CREDITS_");
        for (char c : key) {
            const bool allowed = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                                 (mixedCase && c >= 'a' && c <= 'z');
            EXPECT_TRUE(allowed) << key;
        }
        // Must end at exactly one: 0 means a key outside the known areas, 2 that one area's prefix
        // begins another's and the row was counted twice.
        int matches = 0;
        for (const auto& area : areas) {
            if (!startsWith(key, area.first)) continue;
            ++matches;
            ++found[area.first];
        }
        EXPECT_EQ(matches, 1) << key;
    }
    // Comparing whole maps also catches an area without rows, which never gets an entry in found.
    EXPECT_EQ(found, areas);
}

// C2 B4 is the acute accent U+00B4 and E2 80 99 the curly apostrophe U+2019. Other apostrophes in
// the table are the plain ASCII one, as in "4.Pelinora's Feast".
TEST_F(AndroidLocalizationTest, TextsAreUtf8AndOnlyFourRowsLeaveAscii) {
    const std::map<std::string, std::string> beyondAscii = {
        {"TXT__CURTAIN_PELINORA_VOICE_OFF", "\xC2\xB4"},
        {"TXT__CURTAIN_PELINORA_VOICE_ON", "\xC2\xB4"},
        {"TXT__MISSION_ENDING__DONT_COLLECT_STARS_FOR_X_METERS", "\xE2\x80\x99"},
        {"TXT__XMAS_DAY3_TITLE_B", "\xE2\x80\x99"},
    };
    std::set<std::string> seen;
    for (size_t i = 0; i < AndroidLocalization::rowCount; ++i) {
        const AndroidLocalization::Row& row = AndroidLocalization::rows[i];
        const std::string text = row.text;
        EXPECT_TRUE(isValidUtf8(text)) << row.key;
        bool ascii = true;
        for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (ascii) continue;
        seen.insert(row.key);
        const auto expected = beyondAscii.find(row.key);
        ASSERT_NE(expected, beyondAscii.end()) << row.key;
        EXPECT_EQ(occurrences(text, expected->second), 1u) << row.key;
    }
    // Each key in seen was found in beyondAscii above, so equal sizes mean the same keys: none of
    // the four rows has gone back to plain ASCII.
    EXPECT_EQ(seen.size(), beyondAscii.size());
}

// The name of a key does not tell whether its text has the placeholder:
// TXT__MISSION_ENDING__TOGO_SWIM has it, while TXT__XMAS_MISSION_X_IN_A_ROW does not. The set is
// therefore matched against the texts in both directions.
TEST_F(AndroidLocalizationTest, PlaceholderRowsCarryItExactlyOnce) {
    const std::set<std::string> expected = {
        "TXT__MISSION_ENDING__AVOID_HITTING_BANKS_FOR_X_METERS",
        "TXT__MISSION_ENDING__AVOID_HITTING_BANKS_FOR_X_METERS_IN_ONE_GAME",
        "TXT__MISSION_ENDING__COLLECT_X_ORANGE_STARS_IN_ONE_GAME",
        "TXT__MISSION_ENDING__COLLECT_X_STARS",
        "TXT__MISSION_ENDING__COLLECT_X_STARS_IN_A_ROW",
        "TXT__MISSION_ENDING__COLLECT_X_STARS_IN_ONE_GAME",
        "TXT__MISSION_ENDING__DIVE_X_TIMES_IN_ONE_GAME",
        "TXT__MISSION_ENDING__DONT_COLLECT_STARS_FOR_X_METERS",
        "TXT__MISSION_ENDING__JUMP_X_TIMES_IN_ONE_GAME",
        "TXT__MISSION_ENDING__SWIM_ALONG_BANKS_FOR_X_M_IN_ONE_GAME",
        "TXT__MISSION_ENDING__SWIM_X_METERS_IN_ONE_GAME",
        "TXT__MISSION_ENDING__TOGO_COLLECT",
        "TXT__MISSION_ENDING__TOGO_DIVE",
        "TXT__MISSION_ENDING__TOGO_JUMP",
        "TXT__MISSION_ENDING__TOGO_SWIM",
        "TXT__MISSION_POWERUP_DESTRUCTIVE_USE__TEXT",
        "TXT__MODALMESSAGE_GETSTARS_YOU_HAVE_X_STARS",
        "TXT__MODALMESSAGE_GETSTARS_YOU_NEED_X_STARS",
        "TXT__MODALMESSAGE_SHARE_POST_SUCCESS_TEXT",
        "TXT__STARTSCREEN_SWIPETOSTART",
    };
    std::set<std::string> carrying;
    for (size_t i = 0; i < AndroidLocalization::rowCount; ++i) {
        const size_t count = occurrences(AndroidLocalization::rows[i].text, "-x-");
        EXPECT_LE(count, 1u) << AndroidLocalization::rows[i].key;
        if (count > 0) carrying.insert(AndroidLocalization::rows[i].key);
    }
    EXPECT_EQ(carrying, expected);
}

TEST_F(AndroidLocalizationTest, LineFeedsBreakAtMostIntoTwoLines) {
    size_t broken = 0;
    for (size_t i = 0; i < AndroidLocalization::rowCount; ++i) {
        // One line feed makes two lines. The total below pins how many rows are broken, so adding
        // or removing a break changes it.
        const size_t count = occurrences(AndroidLocalization::rows[i].text, "\n");
        EXPECT_LE(count, 1u) << AndroidLocalization::rows[i].key;
        if (count > 0) ++broken;
    }
    EXPECT_EQ(broken, 68u);
}

TEST_F(AndroidLocalizationTest, OnlyTheTwoThemePresentEndingsAreEmpty) {
    std::set<std::string> empty;
    for (size_t i = 0; i < AndroidLocalization::rowCount; ++i)
        if (AndroidLocalization::rows[i].text[0] == '\0') empty.insert(AndroidLocalization::rows[i].key);
    EXPECT_EQ(empty, (std::set<std::string>{"TXT__GIFT_THEME_AUTOMN_TEX4", "TXT__GIFT_THEME_WINTER_TEX4"}));
}

// Rows whose texts are ours to write (the captions nothing asks for, the get-stars rows but the six
// star-pack descriptions, two mission lines): of these only the key is fixed.
bool textIsOurs(const std::string& key) {
    // The two exceptions must be tested before the prefix loop, because their keys also begin with
    // prefixes listed there. TXT__MENU_GETSTARS_IOS_ITEM6_DESCRIPTION has a digit right after this
    // prefix and contains _DESCRIPTION, so its text is fixed; other get-stars rows fall through to
    // the loop and count as ours.
    const std::string starPack = "TXT__MENU_GETSTARS_IOS_ITEM";
    // For a key that ends with the prefix, the index equals its size and reads the terminating
    // null, which is no digit. The cast is needed because isdigit is undefined for negative
    // values.
    if (startsWith(key, starPack) && isdigit(static_cast<unsigned char>(key[starPack.size()])) &&
        key.find("_DESCRIPTION") != std::string::npos)
        return false;
    if (key == "TXT__STARTSCREEN_SWIPETOSTART") return false;
    for (const char* prefix : {"TXT__CURTAIN_", "TXT__INGAMEMENU_", "TXT__STARTSCREEN_", "TXT__MENU_GETSTARS_"})
        if (startsWith(key, prefix)) return true;
    return key == "TXT__MISSION_ENDING__AVOID_HITTING_BANKS" || key == "TXT__MISSION_ENDING__SLIDE_THE_BANKS";
}

TEST_F(AndroidLocalizationTest, EveryRowIsReachableWithoutWarningAndHoldsItsText) {
    // The three rows naming the makers are ours altogether.
    const std::set<std::string> makers = {"TXT__CREDITS_Made_By", "TXT__CREDITS_Published_With", "TXT__CREDITS_Team"};
    LogCapture log;
    // One line per row in key order: key=text, or the key alone where the text is ours.
    std::string dump;
    for (size_t i = 0; i < AndroidLocalization::rowCount; ++i) {
        const std::string key = AndroidLocalization::rows[i].key;
        // The lookup comes before the makers are skipped, so their rows too are checked for a
        // warning, though neither their keys nor their texts enter the digest.
        const std::string text = table()->get(key);
        if (makers.count(key)) continue;
        dump += textIsOurs(key) ? key + "\n" : key + "=" + dumpField(text) + "\n";
    }
    // The table is first created under this capture, so this also shows that filling it logs
    // nothing.
    EXPECT_TRUE(log.lines().empty());
    // Digest of the rows of the text table as written out apart from the code.
    EXPECT_EQ(tableDigest(dump), 0x8b86e4c88c098678u) << dump;
}

// Texts are compared to the byte: outer spaces, spaces around line feeds and spellings such as
// "dogde" are part of them. In the literals a \x escape takes in all hex digits that follow, so a
// text whose next letter is a to f needs the literal split there; the t and s used here end it.
TEST_F(AndroidLocalizationTest, TextsThatScreensShow) {
    const std::pair<const char*, const char*> cases[] = {
        {"TXT__CHECKPOINT1_NAME", "1.Green Gills"},
        {"TXT__CHECKPOINT2_NAME", "2.Wet Gills"},
        {"TXT__CHECKPOINT3_NAME", "3.Paper Gills"},
        {"TXT__CHECKPOINT4_NAME", "4.Leather Gills"},
        {"TXT__CHECKPOINT5_NAME", "5.Copper Gills"},
        {"TXT__CHECKPOINT6_NAME", "6.Iron Gills"},
        {"TXT__CHECKPOINT7_NAME", "7.Silver Gills"},
        {"TXT__CHECKPOINT8_NAME", "8.Golden Gills"},
        {"TXT__CHECKPOINT9_NAME", "9.Diamond Gills"},
        {"TXT__CHECKPOINT_TUTORIAL_NAME", "TUTORIAL"},
        {"TXT__BANNER_RANK", "RANK "},
        {"TXT__GIFT_DAY", "DAY "},
        {"TXT__MENU_STATS__MULTIPLIER", "MULTIPLIER x"},
        {"TXT__MENU_USESTARS_POWERUP_SEASON_FALL_UPGRADE", " Soak up the beauty of autumn!"},
        {"TXT__MENU_USESTARS_POWERUP_SEASON_SUMMER_UPGRADE", " It's gonna be a long summer!"},
        {"TXT__MENU_USESTARS_POWERUP_SEASON_WINTER_UPGRADE", " Icebergs ahead!...Stay cool."},
        {"TXT__MODALMESSAGE_SHARE_POST_SUCCESS_TEXT", "You gained -x- stars! "},
        {"TXT__MODALMESSAGE_UNLOCK_MISSION", "COMPLETE THIS \n MISSION?"},
        {"TXT__MODALMESSAGE_SHARE_POST_FAILED_TEXT", "Check your internet Connection \n and try again.."},
        {"TXT__MENU_TUTORIAL_PAUSE_INFO", "There are no goals \n during the tutorial"},
        {"TXT__MISSION_ENDING__SWIM_ALONG_BANKS_FOR_X_M_IN_ONE_GAME", "Swim along bank \nfor -x-m in one game"},
        {"TXT__MISSION_ENDING__DONT_COLLECT_STARS_FOR_X_METERS", "Don\xE2\x80\x99t collect stars \nfor -x- meters"},
        {"TXT__XMAS_DAY3_TITLE_B", "...on Pelinora\xE2\x80\x99s sleigh."},
        {"TXT__XMAS_DAY4_TITLE_A", "4.Pelinora's Feast"},
        {"TXT__TUTORIAL__YOU_ARE_READY", "YOU ARE READY \nGO FIND FREEDOM!"},
        {"TXT__MISSION_POWERUP_DESTRUCTIVE_UPGRADE__TEXT", "Upgrade the Boxer- \npowerup in the shop"},
        {"TXT__MENU_GETSTARS_IOS_ITEM6_DESCRIPTION", "Here are the shop \nkeys. You own it."},
        {"TXT__CREDITS_producer", "-Producer-"},
        {"TXT__CREDITS_PR_Marketing", "-PR & Marketing-"},
        {"TXT__CREDITS_Brindlemoor_v", "Brindlemoor v."},
        {"TXT__SCORE_MENU__DISTANCE_M", "m"},
        {"TXT__SPRITEEFFECT_SHORT_FOR_POINTS", "pts"},
        {"TXT__XMAS_BOOSTER_DOGDE", "dogde"},
        {"TXT__XMAS_MISSION_DIE_BY_PIRANHIA", "die by piranhia"},
        {"TXT__XMAS_MISSION_X_IN_A_ROW", "-in-a-row"},
        {"TXT__GIFT_STARS_ACCOMPLISEHD_GAME_TEX2", "HERE IS A PRESENT!"},
        {"TXT__GIFT_XMAS_GOT_ALL_AHIEVEMENTS_TEX2", "...A GIFT FROM PELINORA"},
        {"TXT__LOADING_TOTAL_NUMBER_OF_TEXTS", "28"},
        {"TXT__LOADING10_PART_A", "FISH 'N' CHIPS!"},
        {"TXT__LOADING1_PART_B", "Higher rank = Higher score"},
    };
    LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(table()->get(c.first), c.second) << c.first;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AndroidLocalizationTest, NumberedFamiliesAreComplete) {
    LogCapture log;
    // The number of tips is itself a row of the table, stored as text. Tips are numbered from 0,
    // so 28 of them end at TXT__LOADING27.
    const int tips = UtilityController::I()->stringToInt(table()->get("TXT__LOADING_TOTAL_NUMBER_OF_TEXTS"));
    EXPECT_EQ(tips, 28);
    for (int i = 0; i < tips; ++i) {
        // The flag groups thousands, as 1500 gives "1,500" in the last test; numbers below 1000
        // stay plain, so the key comes out as TXT__LOADING27.
        const std::string base = "TXT__LOADING" + UtilityController::I()->intToString(i, true);
        EXPECT_NE(table()->get(base + "_PART_A"), "") << i;
        EXPECT_NE(table()->get(base + "_PART_B"), "") << i;
    }
    // A missing key would give the empty text too, so these checks fail for an absent row as well
    // as for an empty one.
    for (int n = 1; n <= 9; ++n) EXPECT_NE(table()->get("TXT__CHECKPOINT" + std::to_string(n) + "_NAME"), "");
    for (int n = 1; n <= 25; ++n) {
        EXPECT_NE(table()->get("TXT__XMAS_DAY" + std::to_string(n) + "_TITLE_A"), "") << n;
        EXPECT_NE(table()->get("TXT__XMAS_DAY" + std::to_string(n) + "_TITLE_B"), "") << n;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AndroidLocalizationTest, MissingKeyWarnsOnEveryRequestAndGivesTheEmptyText) {
    // Near misses: a bare area prefix, wrong case, a trailing space, a doubled underscore and the
    // number just past the last tip. Lookup must match a key exactly, without trimming or folding
    // case.
    const char* const missing[] = {
        "TXT__LOADING", "TXT__CREDITS_Producer", "txt__banner_rank", "TXT__BANNER_RANK ", "TXT__BANNER__RANK", "",
        "TXT__LOADING28_PART_A",
    };
    for (const char* key : missing) {
        LogCapture log;
        EXPECT_EQ(table()->get(key), "") << key;
        // The second request must warn again, so a failed lookup may not be remembered as an empty
        // row.
        EXPECT_EQ(table()->get(key), "") << key;
        const std::vector<std::string> banner = {
            "",
            "-------------------------WARNING-------------------------",
            warningLine(key),
            "---------------------------------------------------------",
        };
        std::vector<std::string> twice = banner;
        // Two complete banners, one after the other and with nothing else logged, are what two
        // requests must leave.
        twice.insert(twice.end(), banner.begin(), banner.end());
        EXPECT_EQ(log.texts(), twice) << key;
    }
}

// To the caller an empty row looks the same as a missing key; the silent log is what shows that
// the row was found.
TEST_F(AndroidLocalizationTest, EmptyRowsGiveTheEmptyTextWithoutWarning) {
    LogCapture log;
    EXPECT_EQ(table()->get("TXT__GIFT_THEME_WINTER_TEX4"), "");
    EXPECT_EQ(table()->get("TXT__GIFT_THEME_AUTOMN_TEX4"), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AndroidLocalizationTest, SetKeepsTheFirstTextOfAKey) {
    LogCapture log;
    // The rule holds for built-in rows as for added ones: a later set() neither replaces the text
    // nor warns.
    table()->set("TXT__BANNER_RANK", "LEVEL ");
    EXPECT_EQ(table()->get("TXT__BANNER_RANK"), "RANK ");
    table()->set("TXT__EXTRA", "first");
    table()->set("TXT__EXTRA", "second");
    EXPECT_EQ(table()->get("TXT__EXTRA"), "first");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AndroidLocalizationTest, OneTableUntilDeletedThenAFreshFullOne) {
    // Must come before the first call to table(), which creates the object.
    EXPECT_FALSE(AndroidLocalization::exists());
    AndroidLocalization* first = table();
    EXPECT_EQ(table(), first);
    first->set("TXT__EXTRA", "added");
    // From here first dangles; the table has to be fetched again through table().
    delete first;

    LogCapture log;
    // The warning proves that the added row went with the old table. The lookup after it shows
    // that the new one is filled with the built-in rows again.
    EXPECT_EQ(table()->get("TXT__EXTRA"), "");
    EXPECT_TRUE(log.contains(warningLine("TXT__EXTRA")));
    EXPECT_EQ(table()->get("TXT__CREDITS_producer"), "-Producer-");
}

// Follows the steps a reader takes: look the text up, format the number with grouped thousands,
// then put it in place of -x-. For 12000 the row "for -x-m in one game" becomes "for 12,000m in
// one game".
TEST_F(AndroidLocalizationTest, ReadersPutNumbersInPlaceOfThePlaceholder) {
    UtilityController* u = UtilityController::I();
    struct Case {
        const char* key;
        int number;
        const char* shown;
    } cases[] = {
        {"TXT__MODALMESSAGE_GETSTARS_YOU_NEED_X_STARS", 1500, "YOU NEED 1,500 STARS"},
        {"TXT__MODALMESSAGE_GETSTARS_YOU_HAVE_X_STARS", 0, "YOU HAVE 0 STARS"},
        {"TXT__MISSION_ENDING__SWIM_ALONG_BANKS_FOR_X_M_IN_ONE_GAME", 12000,
         "Swim along bank \nfor 12,000m in one game"},
        {"TXT__MISSION_ENDING__TOGO_SWIM", 999, "999 to go."},
        // "-a-" and "-in-a-row" are ordinary text, not placeholders.
        {"TXT__MISSION_ENDING__COLLECT_X_STARS_IN_A_ROW", 20, "Collect 20 stars \nin-a-row"},
        {"TXT__XMAS_MISSION_X_IN_A_ROW", 5, "-in-a-row"},
        {"TXT__SPRITEEFFECT_IN_A_ROW", 5, "in-a-row"},
    };
    // Rows without the placeholder get a number as well and must come back unchanged, like
    // "-in-a-row" with 5.
    for (const Case& c : cases)
        EXPECT_EQ(u->replace(table()->get(c.key), "-x-", u->intToString(c.number, true)), c.shown) << c.key;
}

} // namespace
