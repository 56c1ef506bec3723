/*
 * Holds a table of sample calls from the game to Java, each with the results a test can compare,
 * and a filter that picks the bridge's lines out of a capture. A test walks the rows, runs each
 * call on its own AndroidCommunication and checks the game's lines and the activity's record
 * against the row. The functions are inline and the table is a static inside one of them, so all
 * source files that include the header share a single table.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidCommunicationJNI.h"
#include "game/platform/JavaBridge.h"
#include "tests/support/LogCapture.h"

// Every call out to Java: the Java method it reaches, the game's debug lines when the call goes
// through, and the call as the stand-in activity records it.
struct CallOutCase {
    // The name on the Java side, which may differ from the C++ one: isOnline2 reaches isOnline,
    // and InvokeBuy reaches invokeBuy. Like recorded, it points to a string literal and owns
    // nothing.
    const char* javaMethod;
    // Receives the object at call time, so a row can be run on any instance. The quitApp row
    // ignores it, because that call is a free function.
    std::function<void(AndroidCommunication&)> call;
    // The debug lines in the order they are written. An empty list means that the call writes no
    // debug line, as with getSkuPriceStr, and not that the lines go unchecked.
    std::vector<std::string> lines;
    // The method name with its argument in brackets, unquoted. No row has more than one argument,
    // so the comma in "postOnTwitter(812 m, beat that)" is part of the text.
    const char* recorded;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and callers need no copy.
inline const std::vector<CallOutCase>& callOutCases() {
    using A = AndroidCommunication;
    // Arguments are chosen so that a lost or altered value shows in the record. The score is the
    // lowest 32-bit int, written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus sign is applied; it should arrive as -2147483648. A new row needs its Java name,
    // call, lines and record in this order.
    static const std::vector<CallOutCase> cases = {
        {"request_flurry_submit_event", [](A& a) { a.flurry_requestSubmitEvent("run_started"); },
         {"AndroidCommunication flurry"}, "request_flurry_submit_event(run_started)"},
        {"request_launch_appirater", [](A& a) { a.request_startAppirater(""); }, {"AndroidCommunication appirater"},
         "request_launch_appirater()"},
        {"request_show_more_apps", [](A& a) { a.request_show_more_apps(""); },
         {"AndroidCommunication more apps", "JNI TEST1", "JNI TEST2", "JNI TEST3"}, "request_show_more_apps()"},
        {"morbankNtfStars", [](A& a) { a.morbankNtfStars(1234); }, {"AndroidCommunication morbankntfStars "},
         "morbankNtfStars(1234)"},
        {"morbankNtfLaunch", [](A& a) { a.morbankNtfLaunch(); }, {"AndroidCommunication morbankNtfLaunch "},
         "morbankNtfLaunch()"},
        {"launchOfferWall", [](A& a) { a.launchOfferWall(); }, {"AndroidCommunication launchOfferWall "},
         "launchOfferWall()"},
        {"showFeedView", [](A& a) { a.showFeedView(); }, {"AndroidCommunication show feed view"}, "showFeedView()"},
        {"hideFeedView", [](A& a) { a.hideFeedView(); }, {"AndroidCommunication hide feed view"}, "hideFeedView()"},
        {"invokeBuy", [](A& a) { a.InvokeBuy("stars_pack_2"); }, {"AndroidCommunication invokeBuy"},
         "invokeBuy(stars_pack_2)"},
        {"isOnline", [](A& a) { a.isOnline2(); }, {"AndroidCommunication isOnline2"}, "isOnline()"},
        {"getSkuPriceStr", [](A& a) { a.getPriceAsString("stars_pack_1"); }, {}, "getSkuPriceStr(stars_pack_1)"},
        {"showNativeMessageBox", [](A& a) { a.showNativeMessageBox("Buy 40 stars?"); }, {},
         "showNativeMessageBox(Buy 40 stars?)"},
        {"invokeBrowser", [](A& a) { a.invokeBrowser("http://example.org/page"); },
         {"AndroidCommunication invokeBrowser "}, "invokeBrowser(http://example.org/page)"},
        {"postOnFacebook", [](A& a) { a.postOnFacebook("I swam 812 m"); },
         {"AndroidCommunication post on facebook "}, "postOnFacebook(I swam 812 m)"},
        {"postOnTwitter", [](A& a) { a.postOnTwitter("812 m, beat that"); },
         {"AndroidCommunication post on twitter "}, "postOnTwitter(812 m, beat that)"},
        {"invokeAchievement", [](A& a) { a.invokeAchievement("first_rank"); },
         {"AndroidCommunication achievement "}, "invokeAchievement(first_rank)"},
        {"invokeScore", [](A& a) { a.invokeScore(-2147483647 - 1); }, {"AndroidCommunication invokeScore "},
         "invokeScore(-2147483648)"},
        {"showAchievements", [](A& a) { a.showAchievements(); }, {"AndroidCommunication show achievement "},
         "showAchievements()"},
        {"showLeaderboards", [](A& a) { a.showLeaderboards(true); }, {"AndroidCommunication show leaderboards "},
         "showLeaderboards(true)"},
        {"quitApp", [](A&) { request_quit_appJNI(); }, {}, "quitApp()"},
        {"ntfGameReactivatedAfterPause", [](A& a) { a.ntf_game_reactivated_after_pause(); },
         {"AndroidCommunication ntf_game_reactivated_after_pause "}, "ntfGameReactivatedAfterPause()"},
        {"ntfTimetoInitializeMorbank", [](A& a) { a.ntf_time_to_initialize_morbank(); },
         {"AndroidCommunication ntf_time_to_initialize_morbank "}, "ntfTimetoInitializeMorbank()"},
        {"ntfAppEnterBackground", [](A& a) { a.ntf_application_enter_background(); },
         {"AndroidCommunication ntf_application_enter_background "}, "ntfAppEnterBackground()"},
        {"ntfAppEnterForeground", [](A& a) { a.ntf_application_enter_foreground(); },
         {"AndroidCommunication ntf_application_enter_foreground "}, "ntfAppEnterForeground()"},
        {"chartboost_show_campaign", [](A& a) { a.request_charboost_show_campaign(3); }, {},
         "chartboost_show_campaign(3)"},
        {"chartboost_is_ad_cached", [](A& a) { a.request_charboost_is_campaign_cashed(2); },
         {"ADS chartboost_is_campaign_cashedJNI"}, "chartboost_is_ad_cached(2)"},
    };
    return cases;
}

// The lines the bridge wrote under its own tag.
inline std::vector<std::string> bridgeLines(const LogCapture& log) {
    std::vector<std::string> lines;
    // Keeps the full text in the order written, so callers can compare the bridge's exact wording.
    for (const LogCapture::Line& line : log.lines())
        if (line.tag == BridgeLogTag) lines.push_back(line.text);
    return lines;
}
