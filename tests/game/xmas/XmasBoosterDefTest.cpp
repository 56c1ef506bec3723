/*
 * Checks the icon, title and name that XmasBoosterDef gives for each booster, and its fallbacks
 * for unknown types. One test looks at chosen entries, one compares a digest of the whole table,
 * and one goes just outside the valid range. A LogCapture shows that known types give no warning
 * and unknown ones give one per call.
 */
#include <set>
#include <string>

#include "tests/game/xmas/XmasTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableDigest.h"

namespace {

using XmasBoosterDefTest = XmasTest;

TEST_F(XmasBoosterDefTest, EveryBoosterHasAnIconATitleAndAName) {
    LogCapture log;
    XmasBoosterDef* def = XmasBoosterDef::I();
    // Sets drop duplicates, so a size of 13 after the loop means that no two boosters share an
    // icon or a name.
    std::set<std::string> icons;
    std::set<std::string> names;
    for (int type = 0; type < BOOSTER::NUM_BOOSTERS; ++type) {
        icons.insert(def->getBoosterIconGfxName(booster(type)));
        names.insert(def->getDbgName(booster(type)));
        EXPECT_FALSE(def->getTitle(booster(type)).empty()) << type;
    }
    // The message is evaluated only if the check fails, so the index is not used on an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.texts()[2];
    EXPECT_EQ(icons.size(), 13u);
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(def->getDbgName(BOOSTER::EXTRA_LIFE), "life life");
    EXPECT_EQ(def->getDbgName(BOOSTER::DODGE), "dogde");
    EXPECT_EQ(def->getDbgName(BOOSTER::IMMUNITY_PIRANHA), "imunity piranhia");
    EXPECT_EQ(def->getBoosterIconGfxName(BOOSTER::DODGE), "shop menu/item_pic_strafe");
    // Runs of equal titles are sampled at their ends, 0 and 3 or 6 and 9; the types between are
    // covered by the digest.
    const std::pair<int, const char*> titles[] = {{0, "immunity"},     {3, "immunity"},     {4, "speed"},
                                                  {5, "xtra life"},    {6, "enable"},       {9, "enable"},
                                                  {10, "double jump"}, {11, "double dive"}, {12, "dogde"}};
    for (const auto& [type, title] : titles) EXPECT_EQ(def->getTitle(booster(type)), title) << type;
}

TEST_F(XmasBoosterDefTest, EveryBoosterIsTheBoosterTablesRow) {
    // One line per booster: type|icon|title|fixed name.
    std::string dump;
    for (int type = 0; type < BOOSTER::NUM_BOOSTERS; ++type) {
        XmasBoosterDef* def = XmasBoosterDef::I();
        dump += std::to_string(type) + "|" + def->getBoosterIconGfxName(booster(type)) + "|" +
                def->getTitle(booster(type)) + "|" + def->getDbgName(booster(type)) + "\n";
    }
    // Digest of the booster table as written out apart from the code.
    EXPECT_EQ(tableDigest(dump), 0xa4dbd521f8e4eabdu) << dump;
}

TEST_F(XmasBoosterDefTest, UnknownBoostersWarnAndGiveTheNeutralValues) {
    // One past the last booster and one below the first.
    for (int type : {13, -1}) {
        LogCapture log;
        EXPECT_EQ(XmasBoosterDef::I()->getBoosterIconGfxName(booster(type)), "xmas/menu2/booster_xtralife");
        EXPECT_EQ(XmasBoosterDef::I()->getTitle(booster(type)), "not set");
        EXPECT_EQ(XmasBoosterDef::I()->getDbgName(booster(type)), "not set");
        // Each warning takes four log lines with its text in the third, so three calls give 12
        // lines and the texts stand at 2, 6 and 10.
        ASSERT_EQ(log.lines().size(), 12u);
        EXPECT_EQ(log.texts()[2], "XmasBoosterDef::getBoosterIconGfxNameERROR");
        EXPECT_EQ(log.texts()[6], "XmasBoosterDef::getTitleERROR");
        EXPECT_EQ(log.texts()[10], "XmasBoosterDef::getDbgNameERROR");
    }
}

} // namespace
