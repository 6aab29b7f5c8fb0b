/*
 * Tests the main window's lifetime and its message boxes inside the real application loop. An end
 * request during a guarded handler's wait must let that handler finish and then end the loop with
 * code 0. The request may come from the wizard's Cancel button or from the window's close box.
 * Message boxes must block until closed, carry the same window title and one OK button, and mark
 * the Lifetime as busy while open. The fixture resets the Lifetime singleton before and after each
 * test.
 */
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/wizard/wizard.h"
#include "core/clock.h"
#include "core/error.h"
#include "core/lifetime.h"
#include "core/wait.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

class LifetimeFixture : public ::testing::Test {
protected:
    void SetUp() override { core::Lifetime::instance().resetForTest(); }
    void TearDown() override { core::Lifetime::instance().resetForTest(); }
};

// Runs the application's main loop until it quits; a test that hangs fails instead.
int runMainLoop()
{
    QTimer guard;
    guard.setSingleShot(true);
    // A hang past 10 s exits with 1, so a result of 0 means the application ended by itself.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10'000);
    return QApplication::exec();
}

// An end request (Cancel or the close box) while a handler waits: the handler runs to
// its end, a box it opens afterwards closes at once, then the application ends.
TEST_F(LifetimeFixture, EndRequestDuringAWaitLetsTheHandlerFinish)
{
    struct Route {
        const char *name;
        std::function<void(TFkestrano &)> requestEnd;
    };
    const Route routes[] = {
        {"Cancelar", [](TFkestrano &w) { w.wizard()->button(app::Wizard::ButtonCancel)->click(); }},
        {"close box", [](TFkestrano &w) { w.close(); }},
    };
    for (const Route &route : routes) {
        SCOPED_TRACE(route.name);
        // Each route starts from a fresh Lifetime, since the previous route left it ended.
        core::Lifetime::instance().resetForTest();
        core::ScopedClockScale scale(0.01); // the 5 s wait lasts 50 ms

        TFkestrano window;
        window.show();
        bool shownAfterRequest = false;
        bool waitEnded = false;
        bool boxReturned = false;
        // Zero delay, so the handler runs inside the main loop started below.
        QTimer::singleShot(0, &window, [&] {
            app::guarded(&window, [&] {
                // Fires at 10 ms, inside the 50 ms wait, so the end is requested while the handler
                // still waits.
                QTimer::singleShot(10, &window, [&] {
                    route.requestEnd(window);
                    // The window must still be visible right after the request; it goes only once
                    // the handler is done.
                    shownAfterRequest = window.isVisible();
                });
                core::sleepFor(5000ms);
                waitEnded = true;
                // Opened after the end request; the test needs only that this call returns.
                app::showMessage(&window, QStringLiteral("IMPRESORA NO ENCONTRADA"));
                boxReturned = true;
            });
        });

        // 0 rather than the guard's 1 shows the application quit by itself.
        EXPECT_EQ(runMainLoop(), 0);
        EXPECT_TRUE(shownAfterRequest);
        EXPECT_TRUE(waitEnded);
        EXPECT_TRUE(boxReturned);
        EXPECT_TRUE(core::Lifetime::instance().endRequested());
    }
}

TEST_F(LifetimeFixture, CloseBoxWithoutAWaitEndsAtOnce)
{
    TFkestrano window;
    window.show();
    // With no handler waiting, the close is accepted at once, and the loop started below returns 0
    // straight away.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(core::Lifetime::instance().endRequested());
    EXPECT_EQ(runMainLoop(), 0);
}

// A box shows until the operator closes it; an error box has the critical icon.
TEST_F(LifetimeFixture, MessageBoxes)
{
    struct Case {
        const char *name;
        std::function<void()> show;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"message", [] { app::showMessage(nullptr, QStringLiteral("Datos incompletos")); }, QMessageBox::NoIcon},
        {"error", [] { app::showError(nullptr, QStringLiteral("sin conexion")); }, QMessageBox::Critical},
        {"guarded handler",
         [] { app::guarded(nullptr, [] { throw core::Error(QStringLiteral("sin conexion")); }); },
         QMessageBox::Critical},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::Information;
        QStringList buttons;
        bool busyWhileShown = false;
        // Runs inside the box's modal loop, because show blocks until a button is clicked.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            busyWhileShown = core::Lifetime::instance().busy();
            // Clicking the one button lets show return so the checks below can run.
            box->buttons().first()->click();
        });
        c.show();
        EXPECT_EQ(title, QStringLiteral("Kestrano Vorbel"));
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
        EXPECT_TRUE(busyWhileShown);
    }
}

} // namespace
