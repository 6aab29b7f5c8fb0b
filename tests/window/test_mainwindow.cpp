/*
 * Checks the main window as built and as operated: its title, size and fonts, the six wizard pages
 * in order, every control's kind, place, text, typing limit and state, the keyboard order, and a
 * walk through the pages with the buttons shown and enabled after each step. gtest builds a fresh
 * fixture for each test, so each test gets its own WindowWithPeers and the window it holds.
 * TearDown resets the core::Lifetime singleton, which CancelRequestsTheEnd leaves with an end
 * requested. Button states are read as strings of letters, so a whole row of expectations compares
 * in one assertion and prints readably on failure.
 */
#include "app/datapage.h"
#include "app/fonts.h"
#include "app/mainwindow.h"
#include "app/wizard/wizard.h"
#include "app/wizard/wizardpage.h"
#include "core/lifetime.h"
#include "support/windowwithpeers.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

using app::Wizard;

namespace {

// kButtons and kButtonLetters are parallel: the button at index i is reported as letter i. For
// example, Back is at index 1 and prints as 'B', so the two must keep the same order.
constexpr Wizard::Button kButtons[] = {Wizard::ButtonStart, Wizard::ButtonBack, Wizard::ButtonNext,
                                       Wizard::ButtonFinish, Wizard::ButtonCancel};
constexpr char kButtonLetters[] = "SBNFC";

class MainWindowFixture : public ::testing::Test {
protected:
    // The reset runs after every test, whether it passed or failed.
    void TearDown() override { core::Lifetime::instance().resetForTest(); }

    // The page name is returned as std::string, so it compares directly with the walk table's C
    // strings and gtest prints both sides on failure.
    std::string activePage() const { return window.wizard()->activePage()->objectName().toStdString(); }

    // The buttons shown, as letters S B N F C; and those of them that are enabled.
    std::string shownButtons() const { return buttonLetters(false); }
    std::string enabledButtons() const { return buttonLetters(true); }

    // Walks the buttons in kButtons order and appends a letter for each one that is not hidden
    // and, when enabledOnly is set, is also enabled. A hidden button therefore never counts as
    // enabled. For example, on the welcome page Start and Back are shown but disabled, which gives
    // "SBNC" shown and "NC" enabled.
    std::string buttonLetters(bool enabledOnly) const
    {
        std::string letters;
        for (int i = 0; i < Wizard::kButtonCount; ++i) {
            const QPushButton *button = window.wizard()->button(kButtons[i]);
            // isHidden reads the button's own hide flag, so the check works before the window is
            // ever shown; isVisible would be false for every child of an unshown window.
            if (!button->isHidden() && (!enabledOnly || button->isEnabled()))
                letters += kButtonLetters[i];
        }
        return letters;
    }

    // The data page looks the record up: a stand-in answers.
    WindowWithPeers peers;
    // The reference is bound during construction, in declaration order, so peers must stay
    // declared before it.
    TFkestrano &window = peers.window();
};

// The wizard fills the whole 560 by 519 client area, while each page gets 560 by 477. That leaves
// the bottom 42 pixels for the button strip, whose top is 486.
TEST_F(MainWindowFixture, WindowAsBuilt)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("Fkestrano"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kestrano Vorbel V2.0"));
    EXPECT_EQ(window.size(), QSize(560, 519));
    EXPECT_EQ(window.font().pixelSize(), 11);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.wizard()->objectName(), QStringLiteral("Wizard"));
    EXPECT_EQ(window.wizard()->geometry(), QRect(0, 0, 560, 519));
    // The wizard carries its own 12-pixel font instead of the window's 11-pixel one.
    EXPECT_EQ(window.wizard()->font().pixelSize(), 12);

    const char *pages[] = {"KWizardWelcomePage1", "pgpuerto", "pgdatos", "pgverificacion", "verificacion",
                           "pgFiscalizacion"};
    // ASSERT stops the test here, so the loop never asks for a page beyond the count.
    ASSERT_EQ(window.wizard()->pageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(window.wizard()->page(i)->objectName(), QLatin1String(pages[i]));
        // Every page fits the page area.
        EXPECT_EQ(window.wizard()->page(i)->geometry(), QRect(0, 0, 560, 477));
    }

    // The printer flag starts false, and Timer1 is built with a one-second interval but is not
    // running until the port page is entered.
    EXPECT_FALSE(window.impresoraEncontrada);
    EXPECT_EQ(window.Timer1->objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(window.Timer1->interval(), 1000);
    EXPECT_FALSE(window.Timer1->isActive());
}

// The walk through the pages, one step per row, with the buttons after each step.
TEST_F(MainWindowFixture, PageWalk)
{
    // PrinterFound clicks nothing: it sets the window's printer flag and serial label directly, so
    // the data page accepts the Next that follows.
    enum class Act { None, Next, Back, Start, ClickCheckBox1, ClickCheckBox2, PrinterFound };
    struct Step {
        const char *from;
        Act act;
        const char *to;
        const char *shown;
        const char *enabled;
    };
    // Each row gives the page expected before the act, the act, the page expected after it, and
    // the shown and enabled letters after it. The first row checks the starting state with no act.
    // Each row's from must equal the previous row's to.
    const Step walk[] = {
        {"KWizardWelcomePage1", Act::None, "KWizardWelcomePage1", "SBNC", "NC"},
        {"KWizardWelcomePage1", Act::Next, "pgpuerto", "SBNC", "SBNC"},
        // No printer yet: the data page refuses the entry.
        {"pgpuerto", Act::Next, "pgpuerto", "SBNC", "SBNC"},
        {"pgpuerto", Act::Back, "KWizardWelcomePage1", "SBNC", "NC"},
        {"KWizardWelcomePage1", Act::Next, "pgpuerto", "SBNC", "SBNC"},
        {"pgpuerto", Act::PrinterFound, "pgpuerto", "SBNC", "SBNC"},
        {"pgpuerto", Act::Next, "pgdatos", "SBNC", "SBNC"},
        // Entering the verification page hides Next until CheckBox1 is ticked.
        {"pgdatos", Act::Next, "pgverificacion", "SBC", "SBC"},
        // Each click sets Next's flag to the box's new state.
        {"pgverificacion", Act::ClickCheckBox1, "pgverificacion", "SBNC", "SBNC"},
        {"pgverificacion", Act::ClickCheckBox1, "pgverificacion", "SBC", "SBC"},
        {"pgverificacion", Act::ClickCheckBox1, "pgverificacion", "SBNC", "SBNC"},
        // Entering the fiscal display page hides Next until CheckBox2 is ticked.
        {"pgverificacion", Act::Next, "verificacion", "SBC", "SBC"},
        {"verificacion", Act::ClickCheckBox2, "verificacion", "SBNC", "SBNC"},
        {"verificacion", Act::Next, "pgFiscalizacion", "SBFC", "SBFC"},
        // Back clears Finish's flag; the box keeps its tick, Next stays hidden.
        {"pgFiscalizacion", Act::Back, "verificacion", "SBC", "SBC"},
        {"verificacion", Act::ClickCheckBox2, "verificacion", "SBC", "SBC"},
        {"verificacion", Act::ClickCheckBox2, "verificacion", "SBNC", "SBNC"},
        {"verificacion", Act::Next, "pgFiscalizacion", "SBFC", "SBFC"},
        // Start: OnFirstPage sets Next's flag; leaving the last page clears Finish's.
        {"pgFiscalizacion", Act::Start, "KWizardWelcomePage1", "SBNC", "NC"},
    };

    Wizard *wizard = window.wizard();
    for (size_t i = 0; i < std::size(walk); ++i) {
        const Step &step = walk[i];
        // The step index and page are added to any failure message inside this iteration.
        SCOPED_TRACE(testing::Message() << "step " << i << " from " << step.from);
        // ASSERT ends the walk once it leaves the expected path, because every later row would
        // fail for the same reason.
        ASSERT_EQ(activePage(), step.from);
        switch (step.act) {
        case Act::None:
            break;
        case Act::Next:
            wizard->button(Wizard::ButtonNext)->click();
            break;
        case Act::Back:
            wizard->button(Wizard::ButtonBack)->click();
            break;
        case Act::Start:
            wizard->button(Wizard::ButtonStart)->click();
            break;
        case Act::ClickCheckBox1:
            window.checkBox("CheckBox1")->click();
            break;
        case Act::ClickCheckBox2:
            window.checkBox("CheckBox2")->click();
            break;
        case Act::PrinterFound:
            window.impresoraEncontrada = true;
            // The serial is written as raw bytes through the same path the program uses for its
            // labels.
            window.setLabelBytes("lbserial", "VBL0000001");
            break;
        }
        EXPECT_EQ(activePage(), step.to);
        EXPECT_EQ(shownButtons(), step.shown);
        EXPECT_EQ(enabledButtons(), step.enabled);
    }
    // Finish's flag is still cleared after the final Start, even though Next shows again on the
    // welcome page.
    EXPECT_FALSE(wizard->buttonFlag(Wizard::ButtonFinish));
    // The check boxes keep their ticks across page changes.
    EXPECT_TRUE(window.checkBox("CheckBox1")->isChecked());
    EXPECT_TRUE(window.checkBox("CheckBox2")->isChecked());
}

// An enlarged window: the page area grows, controls keep their places, the buttons
// keep their distances to the bottom and right edges.
TEST_F(MainWindowFixture, EnlargedWindow)
{
    // The window is shown and then enlarged from its 560 by 519 design size.
    window.show();
    window.resize(800, 600);
    // The page area keeps its 42-pixel margin: 600 - 42 = 558.
    EXPECT_EQ(window.wizard()->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(window.page("pgdatos")->geometry(), QRect(0, 0, 800, 558));
    // razon keeps its designed 168,88, so controls are anchored to the top-left and do not move
    // with the right or bottom edge.
    EXPECT_EQ(window.edit("razon")->pos(), QPoint(168, 88));
    // Cancel keeps 84 pixels to the right edge and 33 to the bottom: 800 - 84 = 716 and 600 - 33 =
    // 567, as 560 - 84 = 476 and 519 - 33 = 486 at design size.
    EXPECT_EQ(window.wizard()->button(Wizard::ButtonCancel)->pos(), QPoint(716, 567));
    EXPECT_EQ(window.wizard()->button(Wizard::ButtonStart)->pos(), QPoint(8, 567));
}

TEST_F(MainWindowFixture, EnteringThePortPageStartsTimer1)
{
    // One Next from the welcome page enters pgpuerto.
    window.wizard()->button(Wizard::ButtonNext)->click();
    EXPECT_TRUE(window.Timer1->isActive());
    // Single-shot means Timer1 fires once per entry rather than every second.
    EXPECT_TRUE(window.Timer1->isSingleShot());
}

TEST_F(MainWindowFixture, CancelRequestsTheEnd)
{
    // Cancel records an end request on the core::Lifetime singleton; the test reads that request
    // rather than a closed window.
    window.wizard()->button(Wizard::ButtonCancel)->click();
    EXPECT_TRUE(core::Lifetime::instance().endRequested());
}

TEST_F(MainWindowFixture, AltSPressesNext)
{
    window.show();
    window.activateWindow();
    // A shortcut such as Alt+S is matched only in the active window, so activation is awaited and
    // asserted before the key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    // The page change is polled for up to 2000 ms, which allows it to arrive through the event
    // loop.
    EXPECT_TRUE(QTest::qWaitFor([this] { return activePage() == "pgpuerto"; }, 2000));
}

// Every control: name, kind, page, place, initial text, typing limit (0: none) and state.
TEST_F(MainWindowFixture, Controls)
{
    // States are bits and combine with OR; Plain is zero, so a control marked Plain must be
    // enabled, editable and not hidden.
    enum State { Plain = 0, Disabled = 1, ReadOnly = 2, Hidden = 4 };
    struct Control {
        const char *name;
        const char *kind;
        const char *page;
        QRect place;
        const char *text;
        int limit;
        int state;
    };
    // place is the control's geometry relative to its page. A height of 0 means only the top-left
    // corner is checked.
    const Control controls[] = {
        {"Label1", "QLabel", "pgpuerto", {104, 184, 61, 22}, "Puerto:", 0, Plain},
        {"lbport", "QLabel", "pgpuerto", {184, 184, 148, 24}, "Determinando...", 0, Plain},
        {"Label2", "QLabel", "pgpuerto", {112, 248, 53, 22}, "Serial:", 0, Plain},
        {"lbserial", "QLabel", "pgpuerto", {184, 248, 136, 24}, "Interrogando...", 0, Plain},

        {"Label4", "QLabel", "pgdatos", {88, 96, 72, 15}, "Razon Social", 0, Plain},
        {"razon", "QLineEdit", "pgdatos", {168, 88, 329, 23}, "", 80, Disabled},
        {"Button2", "QPushButton", "pgdatos", {504, 88, 27, 25}, "<->", 0, Plain},
        {"rif", "QLineEdit", "pgdatos", {168, 112, 328, 23}, "", 40, Disabled},
        {"btedit", "QPushButton", "pgdatos", {498, 115, 52, 25}, "Ajustar", 0, Plain},
        {"Label5", "QLabel", "pgdatos", {144, 136, 15, 15}, "Rif", 0, Plain},
        {"nit", "QLineEdit", "pgdatos", {168, 136, 328, 23}, "", 40, Disabled},
        {"Label6", "QLabel", "pgdatos", {72, 160, 88, 15}, "Direccion Fiscal", 0, Plain},
        {"dir1", "QLineEdit", "pgdatos", {168, 160, 328, 23}, "", 40, Disabled},
        {"Button1", "QPushButton", "pgdatos", {504, 160, 27, 25}, "<->", 0, Plain},
        {"dir2", "QLineEdit", "pgdatos", {168, 184, 328, 23}, "", 40, Disabled},
        {"dir3", "QLineEdit", "pgdatos", {168, 208, 328, 23}, "", 40, Disabled},
        {"dir4", "QLineEdit", "pgdatos", {168, 232, 328, 23}, "", 40, Disabled},
        {"Label7", "QLabel", "pgdatos", {112, 256, 49, 15}, "Sucursal", 0, Plain},
        {"sdir1", "QLineEdit", "pgdatos", {168, 256, 328, 23}, "", 40, Disabled},
        {"sdir2", "QLineEdit", "pgdatos", {168, 280, 328, 23}, "", 40, Disabled},
        {"sdir3", "QLineEdit", "pgdatos", {168, 304, 328, 23}, "", 40, Disabled},
        {"sdir4", "QLineEdit", "pgdatos", {168, 328, 328, 23}, "", 40, Disabled},
        {"Label8", "QLabel", "pgdatos", {96, 352, 68, 15}, "Encabezado", 0, Plain},
        {"enc1", "QLineEdit", "pgdatos", {168, 352, 328, 23}, "", 40, Disabled},
        {"enc2", "QLineEdit", "pgdatos", {168, 376, 328, 23}, "", 40, Disabled},
        {"Label9", "QLabel", "pgdatos", {80, 400, 79, 15}, "Pie de P'agina", 0, Plain},
        {"pie1", "QLineEdit", "pgdatos", {168, 400, 328, 23}, "", 40, Disabled},
        {"Button4", "QPushButton", "pgdatos", {504, 400, 27, 25}, "<->", 0, Plain},
        {"pie2", "QLineEdit", "pgdatos", {168, 424, 328, 23}, "", 40, Disabled},
        {"Label10", "QLabel", "pgdatos", {24, 312, 41, 15}, "Version", 0, Plain},
        {"ver", "QLineEdit", "pgdatos", {24, 328, 49, 23}, "ver", 0, ReadOnly},
        {"Label11", "QLabel", "pgdatos", {24, 352, 71, 15}, "Actualizacion", 0, Plain},
        {"act", "QLineEdit", "pgdatos", {24, 368, 49, 23}, "ver", 0, ReadOnly},
        {"Label12", "QLabel", "pgdatos", {24, 400, 45, 15}, "Label12", 0, Plain},
        {"Label13", "QLabel", "pgdatos", {24, 416, 45, 15}, "Label12", 0, Plain},
        {"Label14", "QLabel", "pgdatos", {24, 432, 45, 15}, "Label12", 0, Plain},

        {"Memo1", "QPlainTextEdit", "pgverificacion", {120, 88, 297, 305}, "", 0, Plain},
        {"CheckBox1", "QCheckBox", "pgverificacion", {64, 408, 17, 41}, "", 0, Plain},
        {"Label3", "QLabel", "pgverificacion", {96, 400, 401, 49},
         "Marcando esta casilla verifico que los datos estan correctos y me hago responsable por  grabarlas "
         "permanentemente en la memoria fiscal",
         0, Plain},

        {"CheckBox2", "QCheckBox", "verificacion", {96, 216, 33, 113}, "", 0, Plain},
        // Its height follows the wrapped text; checked below.
        {"Label15", "QLabel", "verificacion", {144, 208, 371, 0},
         "Marcando la casilla declaro que estoy informado de la obligatoriedad del visor fiscal para la impresora "
         "fiscal y que el cliente tiene uno o es consciente de su necesidad. ",
         0, Plain},

        {"estatus", "QLabel", "pgFiscalizacion", {16, 432, 41, 15}, "estatus", 0, Plain},
        {"respuesta", "QLineEdit", "pgFiscalizacion", {16, 376, 529, 23}, "", 0, Plain},
        {"iva1", "QLineEdit", "pgFiscalizacion", {112, 184, 57, 23}, "1200", 0, Plain},
        {"iva2", "QLineEdit", "pgFiscalizacion", {112, 216, 57, 23}, "0800", 0, Plain},
        {"iva3", "QLineEdit", "pgFiscalizacion", {112, 248, 57, 23}, "2200", 0, Plain},
        {"lineanf", "QPushButton", "pgFiscalizacion", {112, 280, 75, 25}, "lineanf", 0, Plain},
        {"edlinea", "QLineEdit", "pgFiscalizacion", {104, 312, 121, 23}, "edlinea", 0, Plain},
        {"resultado", "QPlainTextEdit", "pgFiscalizacion", {48, 88, 465, 265}, "", 0, ReadOnly},
        {"btrepz", "QPushButton", "pgFiscalizacion", {368, 304, 75, 25}, "btrepz", 0, Hidden},
        {"cambiatasa", "QPushButton", "pgFiscalizacion", {264, 272, 75, 25}, "cambiatasa", 0, Hidden},
        {"reset", "QPushButton", "pgFiscalizacion", {264, 328, 75, 25}, "reset", 0, Hidden},
    };

    for (const Control &expected : controls) {
        SCOPED_TRACE(expected.name);
        // findChild searches the whole window tree by object name, so each name in the table must
        // be unique in the window.
        auto *widget = window.findChild<QWidget *>(QLatin1String(expected.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), expected.kind);
        // The parent must be the page itself, not a container inside it.
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(expected.page));
        if (expected.place.height() > 0)
            EXPECT_EQ(widget->geometry(), expected.place);
        else
            EXPECT_EQ(widget->geometry().topLeft(), expected.place.topLeft());
        // For example, btrepz carries only Hidden, so it must be hidden yet still enabled.
        EXPECT_EQ(widget->isEnabled(), !(expected.state & Disabled));
        EXPECT_EQ(widget->isHidden(), bool(expected.state & Hidden));

        const QString text = QString::fromUtf8(expected.text);
        // A QLabel is tried first, then a QLineEdit. Check boxes and push buttons both fall into
        // the QAbstractButton branch and compare their caption; the check boxes' caption is empty.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_EQ(label->text(), text);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            EXPECT_EQ(edit->text(), text);
            EXPECT_EQ(edit->isReadOnly(), bool(expected.state & ReadOnly));
            // The limit is taken from the field's validator when it is an app::TypingLimit; a
            // field without one reports 0. For example, razon gives 80, rif 40 and ver 0.
            const auto *limit = qobject_cast<const app::TypingLimit *>(edit->validator());
            EXPECT_EQ(limit ? limit->limit() : 0, expected.limit);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_EQ(button->text(), text);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
            EXPECT_EQ(memo->toPlainText(), text);
            EXPECT_EQ(memo->isReadOnly(), bool(expected.state & ReadOnly));
        }
    }

    QLabel *label15 = window.label("Label15");
    // Label15's height must equal what heightForWidth gives at its 371-pixel width, so it follows
    // the wrapped text in whatever font is installed.
    EXPECT_EQ(label15->height(), label15->heightForWidth(371));
}

TEST_F(MainWindowFixture, Fonts)
{
    struct Font {
        const char *name;
        int pixelSize;
    };
    // Pixel sizes per control; Label4 shares the wizard's 12.
    const Font fonts[] = {{"Label1", 19}, {"lbport", 21}, {"Label2", 19}, {"lbserial", 21}, {"Label4", 12},
                          {"Label3", 13}, {"CheckBox2", 16}, {"Label15", 21}, {"estatus", 12}, {"iva1", 12}};
    for (const Font &font : fonts) {
        SCOPED_TRACE(font.name);
        EXPECT_EQ(window.findChild<QWidget *>(QLatin1String(font.name))->font().pixelSize(), font.pixelSize);
    }

    // The data fields and the receipt use the fixed-pitch face, and a receipt line
    // fits the text room of a data field.
    for (const char *name : {"razon", "dir1", "pie2", "Memo1"}) {
        SCOPED_TRACE(name);
        const QFont font = window.findChild<QWidget *>(QLatin1String(name))->font();
        // QFontInfo reports the face actually matched, not only the one requested.
        EXPECT_TRUE(QFontInfo(font).fixedPitch());
        // In a fixed-pitch face every glyph has the same advance, so 40 of any character must fit
        // within 320 pixels.
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(QString(40, QLatin1Char('W'))), 320);
    }
}

TEST_F(MainWindowFixture, TextsThatTheProgramSetsAreNeverCut)
{
    // 45 bytes is more than dir1's typing limit of 40. Text the program sets must pass through
    // whole.
    const QByteArray line45(45, 'X');
    // dir1 gets a 45-byte line, five bytes over its typing limit.
    window.setFieldBytes("dir1", line45);
    EXPECT_EQ(window.fieldBytes("dir1"), line45);
    // The cursor is left at 0, so a text wider than the field shows its start.
    EXPECT_EQ(window.edit("dir1")->cursorPosition(), 0); // the field shows the beginning

    // Windows-1252 bytes survive the round trip through the widget.
    const QByteArray name("CAF\xc9 MONTA\xd1" "A \x80\x81", 14);
    window.setFieldBytes("razon", name);
    EXPECT_EQ(window.fieldBytes("razon"), name);
    // Labels use the same byte conversion as the fields; Label13 is checked here.
    window.setLabelBytes("Label13", name);
    EXPECT_EQ(window.labelBytes("Label13"), name);
}

TEST_F(MainWindowFixture, TypingStopsAtTheLimit)
{
    QLineEdit *field = window.edit("rif");
    field->setEnabled(true); // the operator cannot reach it otherwise
    field->setFocus();
    // Typing 45 characters into a limit of 40 leaves exactly 40; the last five keystrokes are
    // dropped.
    QTest::keyClicks(field, QString(45, QLatin1Char('a')));
    EXPECT_EQ(field->text().size(), 40);
}

TEST_F(MainWindowFixture, AutoSizedLabelsFollowTheirText)
{
    QLabel *port = window.label("lbport");
    // designed is the width the label has before any text change.
    const int designed = port->width();
    port->setText(QStringLiteral("Evaluando COM20"));
    EXPECT_GT(port->width(), designed);
    EXPECT_EQ(port->pos(), QPoint(184, 184));
    // The label's size snaps to its sizeHint, so it grows to the right while its top-left stays at
    // 184,184.
    EXPECT_EQ(port->size(), port->sizeHint());

    window.show();
    // The narrower text is set after show(), so the resizing also holds once the window is
    // visible.
    port->setText(QStringLiteral("COM3"));
    EXPECT_LT(port->width(), designed);

    // A fixed-size label keeps its size.
    QLabel *declaration = window.label("Label3");
    declaration->setText(QStringLiteral("x"));
    // A label that does not size itself keeps its designed 401 by 49 even for one character.
    EXPECT_EQ(declaration->size(), QSize(401, 49));
}

// resultado spans 48 to 513 across and 88 to 353 down. For example, iva1's box (112 to 169, 184 to
// 207) lies inside it, and edlinea (104 to 225, 312 to 335) does too.
TEST_F(MainWindowFixture, ResultadoCoversTheControlsBeneathIt)
{
    app::WizardPage *page = window.page("pgFiscalizacion");
    QWidget *log = window.memo("resultado");
    for (const char *name : {"iva1", "iva2", "iva3", "lineanf", "edlinea"}) {
        SCOPED_TRACE(name);
        auto *covered = window.findChild<QWidget *>(QLatin1String(name));
        EXPECT_TRUE(log->geometry().contains(covered->geometry()));
        for (const QPoint corner : {covered->geometry().topLeft(), covered->geometry().bottomRight()}) {
            // childAt returns the topmost widget at the point, so getting the log or one of its
            // inner widgets proves the log is stacked above the covered control.
            QWidget *top = page->childAt(corner);
            EXPECT_TRUE(top == log || log->isAncestorOf(top));
        }
    }
}

// The keyboard's order through a page's controls.
TEST_F(MainWindowFixture, TabOrder)
{
    // One list per page, in the order Tab is expected to move; on the data page pie2 comes before
    // pie1.
    const std::vector<std::vector<std::string>> orders = {
        {"razon", "rif", "nit", "dir1", "dir2", "dir3", "dir4", "sdir1", "sdir2", "sdir3", "sdir4", "enc1", "enc2",
         "pie2", "pie1", "ver", "act", "Button1", "Button2", "Button4", "btedit"},
        {"Memo1", "CheckBox1"},
        {"respuesta", "iva1", "iva2", "iva3", "lineanf", "edlinea", "resultado", "btrepz", "cambiatasa", "reset"},
    };
    for (const auto &order : orders) {
        SCOPED_TRACE(order.front());
        auto *first = window.findChild<QWidget *>(QString::fromStdString(order.front()));
        std::vector<std::string> seen;
        // The walk follows the focus chain from the first name. The chain also passes widgets of
        // other pages and widgets that do not take Tab focus, so only tab-focusable siblings on
        // the same page are collected, until as many names as expected are found.
        for (QWidget *w = first; seen.size() < order.size(); w = w->nextInFocusChain()) {
            if (w->parentWidget() == first->parentWidget() && (w->focusPolicy() & Qt::TabFocus))
                seen.push_back(w->objectName().toStdString());
        }
        EXPECT_EQ(seen, order);
    }
}

} // namespace
