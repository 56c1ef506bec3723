/*
 * Checks when the session counts as paused, with probes standing in for the menu, the modal
 * message and the tutorial prompt. The tests set the probes' states directly and then ask the
 * session, which reads the menu state and, inside the tutorial, the prompt.
 */
#include "game/core/SessionController.h"

#include <gtest/gtest.h>

#include "tests/game/core/PauseSourceProbes.h"

namespace {

class SessionControllerTest : public ::testing::Test {
protected:
    PauseSources sources;
};

TEST_F(SessionControllerTest, PausedByTheMenusOrByTheTutorialPromptInTheTutorial) {
    using M = MenuLogicController;
    struct Case {
        M::STATE menu;
        bool tutorial, prompt, paused;
    };
    const Case cases[] = {
        {M::INIT, false, false, false},     {M::GAME, false, false, false},  {M::LOAD, false, false, true},
        {M::GAME_PAUSED, false, false, true}, {M::GAMEOVER, false, false, true}, {M::GAME, true, false, false},
        {M::GAME, true, true, true},        {M::GAME, false, true, false},   {M::GAMEOVER, true, true, true},
    };
    SessionController* session = SessionController::I();
    for (const Case& c : cases) {
        // This has to come before setPaused: turning the tutorial on clears the prompt, so the
        // reverse order would lose the case's value.
        session->setTutorialActive(c.tutorial);
        sources.menu->set(c.menu);
        sources.tutorial->setPaused(c.prompt);
        EXPECT_EQ(session->isPaused(), c.paused) << c.menu << " " << c.tutorial << " " << c.prompt;
    }
}

TEST_F(SessionControllerTest, ALaunchStartsInTheTutorialAndTurningItOnResetsThePrompt) {
    // Set before the session exists, so that the reset made by its construction can be seen.
    sources.tutorial->setPaused(true);
    SessionController* session = SessionController::I();
    EXPECT_TRUE(session->getTutorialActive());
    EXPECT_FALSE(sources.tutorial->isPaused());

    sources.tutorial->setPaused(true);
    session->setTutorialActive(false);
    EXPECT_TRUE(sources.tutorial->isPaused());
    session->setTutorialActive(true);
    EXPECT_FALSE(sources.tutorial->isPaused());
}

TEST_F(SessionControllerTest, OutsideTheTutorialTheTutorialControllerIsNotAsked) {
    SessionController* session = SessionController::I();
    session->setTutorialActive(false);
    delete sources.tutorial;
    // Cleared so that the PauseSources destructor does not delete it twice. The last check shows
    // that isPaused() did not create a new controller.
    sources.tutorial = nullptr;
    EXPECT_FALSE(session->isPaused());
    EXPECT_FALSE(TutorialController::exists());
}

} // namespace
