/*
 * Tests the Wizard on its own. The fixture builds three pages A, B and C, each with a line edit to
 * take focus, and logs each enter and exit handler call with the page that is active and the pages
 * shown at that moment. Texts passed to the error reporter are collected separately. Tests change
 * pages through setActivePage and through button clicks, then check the order of events, refused
 * and failing entries, button flags and the start lock. Finally, placeButtons is checked by
 * itself, and then the live strip is checked as buttons are shown, hidden and resized.
 */
#include "app/wizard/buttonstrip.h"
#include "app/wizard/wizard.h"
#include "app/wizard/wizardpage.h"
#include "core/error.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::Wizard;
using app::WizardPage;

namespace {

// A wizard of three pages that records what its events see.
class WizardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        wizard.resize(560, 519);
        // Every page gets an exit handler; enter handlers are added only where a test calls
        // enterRecords.
        for (const char *name : {"A", "B", "C"}) {
            auto *page = new WizardPage;
            page->setObjectName(QLatin1String(name));
            new QLineEdit(page); // something to take the focus
            page->setExitHandler([this, page] { log.push_back("exit " + describe(page)); });
            wizard.addPage(page);
        }
        wizard.setOnFirstPage([this] { log.push_back("first page"); });
        wizard.setErrorReporter([this](const QString &text) { reported.push_back(text.toStdString()); });
        // The first page is selected before show, so A is active when the wizard first appears.
        wizard.selectFirstPage();
        wizard.show();
        // The log is cleared so that setup's own events never appear in a test's expectations.
        log.clear();
    }

    // The page's name and what the wizard shows at this moment.
    std::string describe(const WizardPage *page) const
    {
        // For example, "enter B: active A, shows A" means B's enter handler ran while A was still
        // active and was the only page not hidden.
        std::string text = page->objectName().toStdString() + ": active " +
                           (wizard.activePage() ? wizard.activePage()->objectName().toStdString() : "-");
        for (int i = 0; i < wizard.pageCount(); ++i) {
            if (!wizard.page(i)->isHidden())
                text += ", shows " + wizard.page(i)->objectName().toStdString();
        }
        return text;
    }

    void enterRecords(WizardPage *page, bool accept)
    {
        // Returning false from the enter handler makes the wizard refuse the change.
        page->setEnterHandler([this, page, accept] {
            log.push_back("enter " + describe(page));
            return accept;
        });
    }

    bool shown(Wizard::Button button) const { return !wizard.button(button)->isHidden(); }
    bool enabled(Wizard::Button button) const { return wizard.button(button)->isEnabled(); }
    QWidget *focusedPageOwner() const
    {
        // The focused widget is a page's line edit, so its parent is the page holding focus; with
        // no focus the result is nullptr.
        QWidget *focus = wizard.focusWidget();
        return focus ? focus->parentWidget() : nullptr;
    }

    Wizard wizard;
    std::vector<std::string> log;
    std::vector<std::string> reported;
};

TEST_F(WizardFixture, PageChangeEntersBeforeShowingAndExitsAfterHiding)
{
    enterRecords(wizard.page(1), true);
    EXPECT_TRUE(wizard.setActivePage(wizard.page(1)));
    // Entry runs before B is shown while A is still active. A's exit runs after B is shown, with A
    // still reported as active.
    const std::vector<std::string> expected = {
        "enter B: active A, shows A",
        "exit A: active A, shows B",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(wizard.activePage(), wizard.page(1));
    EXPECT_EQ(focusedPageOwner(), wizard.page(1));
    EXPECT_TRUE(enabled(Wizard::ButtonStart));
    EXPECT_TRUE(enabled(Wizard::ButtonBack));
}

TEST_F(WizardFixture, ChangeToTheActivePageDoesNothing)
{
    enterRecords(wizard.page(0), true);
    // Selecting the current page returns false and runs no handler.
    EXPECT_FALSE(wizard.setActivePage(wizard.page(0)));
    EXPECT_TRUE(log.empty());
}

TEST_F(WizardFixture, RefusedEntryLeavesPageAndButtonsAsTheyWere)
{
    enterRecords(wizard.page(1), false);
    wizard.button(Wizard::ButtonNext)->click();
    // Only the enter handler ran; A's exit did not.
    EXPECT_EQ(log, std::vector<std::string>{"enter B: active A, shows A"});
    EXPECT_EQ(wizard.activePage(), wizard.page(0));
    EXPECT_TRUE(wizard.page(1)->isHidden());
    // Start and Back stay disabled, as the first-page rule sets them.
    EXPECT_FALSE(enabled(Wizard::ButtonStart));
    EXPECT_FALSE(enabled(Wizard::ButtonBack));
    // A refusal is not an error, so nothing is reported.
    EXPECT_TRUE(reported.empty());
}

TEST_F(WizardFixture, ErrorInEnterHandlerAbandonsTheChange)
{
    wizard.page(1)->setEnterHandler([]() -> bool { throw core::Error(QStringLiteral("servicio no disponible")); });

    // Called directly, the error reaches the caller.
    EXPECT_THROW(wizard.setActivePage(wizard.page(1)), core::Error);
    EXPECT_EQ(wizard.activePage(), wizard.page(0));

    // Through a button, it goes to the error reporter and the wizard stays usable.
    wizard.button(Wizard::ButtonNext)->click();
    // A button click catches the same error and hands its text to the reporter.
    EXPECT_EQ(reported, std::vector<std::string>{"servicio no disponible"});
    EXPECT_EQ(wizard.activePage(), wizard.page(0));
    EXPECT_TRUE(wizard.page(1)->isHidden());
    // Nothing is logged, because this enter handler does not log and A's exit never ran.
    EXPECT_TRUE(log.empty());

    // An empty enter handler accepts the change, so the next click moves to B.
    wizard.page(1)->setEnterHandler({});
    wizard.button(Wizard::ButtonNext)->click();
    EXPECT_EQ(wizard.activePage(), wizard.page(1));
}

TEST_F(WizardFixture, ErrorsOfFinishAndCancelGoToTheReporter)
{
    wizard.setOnFinishButtonClick([] { throw std::runtime_error("puerto cerrado"); });
    wizard.setOnCancelButtonClick([] { throw core::Error(QStringLiteral("fin")); });
    wizard.setActivePage(wizard.page(2));
    wizard.button(Wizard::ButtonFinish)->click();
    wizard.button(Wizard::ButtonCancel)->click();
    // The reporter receives both texts in click order, from a std::runtime_error as well as from a
    // core::Error.
    EXPECT_EQ(reported, (std::vector<std::string>{"puerto cerrado", "fin"}));
}

TEST_F(WizardFixture, StartRaisesFirstPageEventButBackDoesNot)
{
    wizard.setActivePage(wizard.page(1));
    log.clear();
    wizard.button(Wizard::ButtonBack)->click();
    EXPECT_EQ(wizard.activePage(), wizard.page(0));
    // Back from B to A raises no first-page event; only B's exit is logged.
    EXPECT_EQ(log, std::vector<std::string>{"exit B: active B, shows A"});

    wizard.setActivePage(wizard.page(2));
    log.clear();
    wizard.button(Wizard::ButtonStart)->click();
    // Start raises the first-page event before C's exit, and C is still the active page during
    // that exit.
    EXPECT_EQ(log, (std::vector<std::string>{"first page", "exit C: active C, shows A"}));
    EXPECT_EQ(wizard.activePage(), wizard.page(0));
}

TEST_F(WizardFixture, PagePositionRulesAndFlags)
{
    // First page: Start and Back disabled; Next shown, Finish not.
    EXPECT_TRUE(shown(Wizard::ButtonStart) && shown(Wizard::ButtonBack) && shown(Wizard::ButtonNext));
    EXPECT_FALSE(shown(Wizard::ButtonFinish));

    // Last page: Finish instead of Next.
    wizard.setActivePage(wizard.page(2));
    EXPECT_FALSE(shown(Wizard::ButtonNext));
    EXPECT_TRUE(shown(Wizard::ButtonFinish));

    // A flag shows or hides its button at once.
    wizard.setButtonFlag(Wizard::ButtonFinish, false);
    EXPECT_FALSE(shown(Wizard::ButtonFinish));
    wizard.setButtonFlag(Wizard::ButtonCancel, false);
    EXPECT_FALSE(shown(Wizard::ButtonCancel));

    // Flags persist across page changes: on B Cancel stays hidden, while Next shows because B is
    // not the last page.
    wizard.setActivePage(wizard.page(1));
    EXPECT_TRUE(shown(Wizard::ButtonNext));
    EXPECT_FALSE(shown(Wizard::ButtonFinish));
    EXPECT_FALSE(shown(Wizard::ButtonCancel));
}

TEST_F(WizardFixture, StartLockKeepsStartDisabled)
{
    wizard.setActivePage(wizard.page(2));
    // The lock disables only Start; Back stays enabled.
    wizard.setStartLocked(true);
    EXPECT_FALSE(enabled(Wizard::ButtonStart));
    EXPECT_TRUE(enabled(Wizard::ButtonBack));
    wizard.setActivePage(wizard.page(1));
    EXPECT_FALSE(enabled(Wizard::ButtonStart));
    wizard.setStartLocked(false);
    // Unlocking on B enables Start again. On the first page the position rule still disables it.
    EXPECT_TRUE(enabled(Wizard::ButtonStart));
    wizard.setActivePage(wizard.page(0));
    EXPECT_FALSE(enabled(Wizard::ButtonStart));
}

// Button places: Start at 8; then from the right Cancel, Next/Finish, Back.
TEST(ButtonStrip, PlacesFollowTheShownButtons)
{
    struct Case {
        const char *name;
        QSize size;
        bool cancel;
        bool nextOrFinish;
        // These are left edges; 0 marks a button that is not shown and so is not checked.
        int top, back, nextOrFinishLeft, cancelLeft;
    };
    // At 560 wide, Cancel sits at 560 - 84 = 476, Next at 476 - 86 = 390 and Back at 390 - 76 =
    // 314. Without Next, Back moves to 390; without Cancel, Next takes 476 and Back 400. At 800 by
    // 600 the edges become 716, 630 and 554, and the top is 600 - 33 = 567.
    const Case cases[] = {
        {"all shown at the design size", {560, 519}, true, true, 486, 314, 390, 476},
        {"Next and Finish hidden", {560, 519}, true, false, 486, 390, 0, 476},
        {"Cancel hidden", {560, 519}, false, true, 486, 400, 476, 0},
        {"only Back", {560, 519}, false, false, 486, 476, 0, 0},
        {"enlarged window", {800, 600}, true, true, 567, 554, 630, 716},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const app::ButtonPlaces places = app::placeButtons(c.size, c.cancel, c.nextOrFinish);
        EXPECT_EQ(places.top, c.top);
        EXPECT_EQ(places.start, 8);
        EXPECT_EQ(places.back, c.back);
        if (c.nextOrFinish) {
            EXPECT_EQ(places.nextOrFinish, c.nextOrFinishLeft);
        }
        if (c.cancel) {
            EXPECT_EQ(places.cancel, c.cancelLeft);
        }
    }
}

TEST_F(WizardFixture, ButtonStripIsLaidOutOnShowHideAndResize)
{
    auto geometry = [this](Wizard::Button b) { return wizard.button(b)->geometry(); };
    // Start is 105 wide; the other buttons are 75.
    EXPECT_EQ(geometry(Wizard::ButtonStart), QRect(8, 486, 105, 25));
    EXPECT_EQ(geometry(Wizard::ButtonBack), QRect(314, 486, 75, 25));
    EXPECT_EQ(geometry(Wizard::ButtonNext), QRect(390, 486, 75, 25));
    EXPECT_EQ(geometry(Wizard::ButtonCancel), QRect(476, 486, 75, 25));

    wizard.setButtonFlag(Wizard::ButtonNext, false);
    // With Next's flag cleared, Back takes Next's place: 560 - 170 = 390.
    EXPECT_EQ(geometry(Wizard::ButtonBack).left(), 560 - 170);

    wizard.resize(700, 600);
    EXPECT_EQ(geometry(Wizard::ButtonBack).topLeft(), QPoint(700 - 170, 567));
    // After the resize, Cancel is at 700 - 84 = 616, and the pages become 700 by 600 - 42.
    EXPECT_EQ(geometry(Wizard::ButtonCancel).topLeft(), QPoint(616, 567));
    EXPECT_EQ(geometry(Wizard::ButtonStart).topLeft(), QPoint(8, 567));
    EXPECT_EQ(wizard.page(0)->geometry(), QRect(0, 0, 700, 558));

    // On the last page Finish takes the shared place again (its flag is still set).
    wizard.setActivePage(wizard.page(2));
    EXPECT_FALSE(wizard.button(Wizard::ButtonFinish)->isHidden());
    // Next's flag is still cleared, yet Finish shows at 700 - 170 = 530, with Back before it at
    // 700 - 246 = 454.
    EXPECT_EQ(geometry(Wizard::ButtonFinish).left(), 700 - 170);
    EXPECT_EQ(geometry(Wizard::ButtonBack).left(), 700 - 246);
}

} // namespace
