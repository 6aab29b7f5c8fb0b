/*
 * Tests the TFeditr dialog that edits the spacing of a business name: a read-only fixed-pitch line
 * edit, a slider from 0 to 79 acting as a marker under the text, and Quitar, Agregar, Cancelar and
 * Aceptar buttons. The fixture builds one dialog per test and reaches its children by object name.
 * Tests move the marker by value, by arrow keys or by tabbing, press buttons, and read back the
 * dialog text, the selected character and the edit's Base colour, green where editing is allowed
 * and red elsewhere. Tests that call exec queue their input with a zero-delay timer so it runs
 * inside the modal loop.
 */
#include "app/lineeditor.h"

#include "core/formatsettings.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kSample = QStringLiteral("editar espacios es posible. desde que se puede dejar asi pero .no ,se ,hasta");
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

class LineEditor : public testing::Test {
protected:
    template <typename T> T *child(const char *name) const
    {
        // A missing child records a failure naming it rather than aborting the test.
        T *found = editor.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *edit() const { return child<QLineEdit>("Edit1"); }
    QSlider *track() const { return child<QSlider>("tb"); }
    // The Base colour of the edit is how the dialog shows the marker's verdict, so tests compare
    // it with kGreen and kRed.
    QColor colour() const { return edit()->palette().color(QPalette::Base); }

    TFeditr editor;
};

TEST_F(LineEditor, ControlsAtTheirPlaces)
{
    EXPECT_EQ(editor.objectName(), "Feditr");
    EXPECT_EQ(editor.windowTitle(), "Editor de Razon Social");
    struct Button {
        const char *name;
        const char *caption;
        QRect place;
    };
    for (const Button &b : {Button{"Button1", "Quitar (-)", {24, 168, 75, 25}},
                            Button{"Button2", "Agregar (+)", {112, 168, 75, 25}},
                            Button{"Button4", "Cancelar", {512, 168, 75, 25}},
                            Button{"Button3", "Aceptar", {592, 168, 75, 25}}}) {
        const QPushButton *button = child<QPushButton>(b.name);
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->geometry(), b.place) << b.name;
    }
    EXPECT_EQ(child<QLabel>("Label2")->text(), "Editor de Razon Social");
    EXPECT_EQ(child<QLabel>("Label1")->text(), "Segunda Linea");
    EXPECT_EQ(child<QLabel>("Label3")->text(),
              QStringLiteral("Deslice el marcador en la posición del espacio que desee agregar o eliminar. (Se colocara en verde)\n"
                             "Seleccione agregar o quitar espacio. verifique que el texto de la segunda linea se encuentre bien separado\n"
                             "Puede eliminar espacios, puntos y comas"));
    EXPECT_EQ(edit()->geometry(), QRect(16, 48, 649, 23));
    EXPECT_TRUE(edit()->isReadOnly());
    // A fixed pitch gives every character the same width, which lets one slider step line up with
    // one character; MarkerStandsUnderItsCharacter measures that.
    EXPECT_TRUE(QFontInfo(edit()->font()).fixedPitch());
    EXPECT_EQ(track()->minimum(), 0);
    // Positions 0 to 79 give one slider step per character of the two 40-character name lines.
    EXPECT_EQ(track()->maximum(), 79);
    EXPECT_EQ(track()->tickPosition(), QSlider::TicksAbove);
    EXPECT_EQ(track()->tickInterval(), 1);
}

TEST_F(LineEditor, StartsRedOnTheSampleTextAndSetsFormatSettings)
{
    // Custom format settings are applied first so the checks below show that constructing a
    // TFeditr replaces them: afterwards the short date format reads dd/MM/yy and the currency
    // symbol is empty.
    core::applyFormatSettings({QStringLiteral("Bs"), 2, QLatin1Char('.'), QLatin1Char(','), QStringLiteral("yyyy"),
                               QLatin1Char(';'), QStringLiteral("HH")});
    TFeditr fresh;
    EXPECT_EQ(fresh.findChild<QLineEdit *>("Edit1")->text(), kSample);
    EXPECT_EQ(fresh.text(), kSample.toLatin1());
    EXPECT_EQ(fresh.findChild<QSlider *>("tb")->value(), 0);
    EXPECT_EQ(fresh.findChild<QLineEdit *>("Edit1")->palette().color(QPalette::Base), kRed);
    // The marker starts at 0, selecting the 'e' of "editar"; a letter is red.
    EXPECT_EQ(fresh.findChild<QLineEdit *>("Edit1")->selectedText(), "e");
    EXPECT_EQ(core::formatSettings().shortDateFormat, "dd/MM/yy");
    EXPECT_TRUE(core::formatSettings().currencySymbol.isEmpty());
}

TEST_F(LineEditor, ArrowKeysMoveTheMarkerAndColourIt)
{
    // Six steps land on index 6, the space after "editar", which is green; one more reaches the
    // 'e' of "espacios", which is red, and stepping back restores green.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(track(), Qt::Key_Right);
    EXPECT_EQ(track()->value(), 6);
    EXPECT_EQ(edit()->selectedText(), " ");
    EXPECT_EQ(colour(), kGreen);
    QTest::keyClick(track(), Qt::Key_Right);
    EXPECT_EQ(edit()->selectedText(), "e");
    EXPECT_EQ(colour(), kRed);
    QTest::keyClick(track(), Qt::Key_Left);
    EXPECT_EQ(colour(), kGreen);
}

TEST_F(LineEditor, ButtonsEditAtTheMarker)
{
    editor.setText("Uno,  Dos");
    // Index 3 is the comma in "Uno,  Dos". Agregar adds a space after it, the first Quitar deletes
    // the comma, and the second deletes the space that slid under the marker.
    track()->setValue(3);
    EXPECT_EQ(colour(), kGreen);
    child<QPushButton>("Button2")->click();
    EXPECT_EQ(editor.text(), "Uno,   Dos");
    EXPECT_EQ(edit()->text(), "Uno,   Dos");
    child<QPushButton>("Button1")->click();
    EXPECT_EQ(editor.text(), "Uno   Dos");
    child<QPushButton>("Button1")->click();
    EXPECT_EQ(editor.text(), "Uno  Dos") << "still green: the space now under the marker goes";
    EXPECT_EQ(edit()->selectedText(), " ");
    EXPECT_EQ(colour(), kGreen);
}

TEST_F(LineEditor, NewTextKeepsMarkerAndColour)
{
    // setText neither resets the slider nor re-judges the colour. It re-selects the character at
    // the marker, so "abcdefgh" shows 'g', and a text shorter than the marker leaves nothing
    // selected.
    track()->setValue(6);
    editor.setText("abcdefgh");
    EXPECT_EQ(track()->value(), 6);
    EXPECT_EQ(colour(), kGreen);
    EXPECT_EQ(edit()->selectedText(), "g");
    editor.setText("abc");
    EXPECT_FALSE(edit()->hasSelectedText());
}

TEST_F(LineEditor, CancelReturnsRejected)
{
    editor.setText("a  b");
    // The removal happens before Cancelar; the test checks only the Rejected result, not the text.
    QTimer::singleShot(0, &editor, [this] {
        track()->setValue(1);
        child<QPushButton>("Button1")->click();
        child<QPushButton>("Button4")->click();
    });
    EXPECT_EQ(editor.exec(), QDialog::Rejected);
}

TEST_F(LineEditor, KeyboardAloneEditsAndAccepts)
{
    editor.setText("Comercial Uno");
    QTimer::singleShot(0, &editor, [this] {
        // Waiting for activation ensures focusWidget is the dialog's focused control, so the key
        // clicks reach the slider and, after each Tab, the next button.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        for (int i = 0; i < 9; ++i)
            press(Qt::Key_Right);                  // the space after "Comercial"
        press(Qt::Key_Tab);                        // Quitar
        press(Qt::Key_Tab);                        // Agregar
        press(Qt::Key_Space);
        press(Qt::Key_Space);
        press(Qt::Key_Tab);                        // Cancelar
        press(Qt::Key_Tab);                        // Aceptar
        press(Qt::Key_Space);
    });
    EXPECT_EQ(editor.exec(), QDialog::Accepted);
    EXPECT_EQ(editor.text(), "Comercial   Uno");
}

// Centre of the dark ink drawn in the middle rows of the box, in the box's coordinates.
double inkCentre(QLineEdit *box)
{
    // grab renders the edit at device resolution, so scale converts between image pixels and
    // widget coordinates.
    const QImage image = box->grab().toImage();
    const double scale = image.width() / double(box->width());
    int first = -1;
    int last = -1;
    // Three logical pixels are skipped on each side to keep the frame out; only the middle third
    // of the rows is scanned, and a pixel counts as ink when all three channels are below 128.
    for (int x = 3 * scale; x < image.width() - 3 * scale; ++x)
        for (int y = image.height() / 3; y < 2 * image.height() / 3; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 128 && c.green() < 128 && c.blue() < 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
    // last is an inclusive pixel, hence the +1 before halving; -1 reports that no ink was found.
    return first < 0 ? -1 : (first + last + 1) / 2.0 / scale;
}

TEST_F(LineEditor, MarkerStandsUnderItsCharacter)
{
    const double halfCharacter = QFontMetricsF(edit()->font()).horizontalAdvance(QLatin1Char('W')) / 2;
    // The positions cover both ends and the 39, 40, 41 boundary where line one meets line two.
    for (const int position : {0, 1, 20, 39, 40, 41, 60, 78, 79}) {
        QByteArray text(80, ' ');
        text[position] = 'M';
        editor.setText(text);
        track()->setValue(position == 0 ? 79 : 0); // its selection is painted away from the ink

        // A style option copied from the slider but carrying the tested position asks the style
        // where the handle would be drawn, without moving the real slider off its chosen place.
        QStyleOptionSlider option;
        option.initFrom(track());
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = track()->minimum();
        option.maximum = track()->maximum();
        option.tickPosition = track()->tickPosition();
        option.tickInterval = track()->tickInterval();
        option.sliderPosition = position;
        option.sliderValue = position;
        const QRect handle =
            track()->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, track());

        // Both centres are put in the dialog's coordinates by adding each widget's x.
        const double handleCentre = track()->x() + QRectF(handle).center().x();
        const double characterCentre = edit()->x() + inkCentre(edit());
        // The tolerance is half the width of 'W', which in a fixed-pitch font is every character's
        // width.
        EXPECT_NEAR(handleCentre, characterCentre, halfCharacter) << "position " << position;
    }
}

} // namespace
