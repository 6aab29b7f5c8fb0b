#include "app/lineeditor.h"

#include "app/cp1252.h"
#include "app/datalayout.h"
#include "core/formatsettings.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

// The track bar, able to say where its handle would stand for a given value and
// width, so that it can be sized to run exactly under the edit box's characters.
class MarkerTrack : public QSlider {
public:
    using QSlider::QSlider;

    double handleCentre(int value, int width) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.rect.setWidth(width);
        option.sliderPosition = value;
        option.sliderValue = value;
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        return QRectF(handle).center().x();
    }
};

// The edit box whose one-character selection is the marker's character. QLineEdit
// drops the selection of an unfocused box whenever its window is activated; here
// the selection must stay, so that event gets only the plain widget's handling.
class MarkerBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            return QWidget::event(event);
        return QLineEdit::event(event);
    }
};

} // namespace app

namespace {

constexpr int kCharacters = app::LineEditState::kMaxLength;
constexpr int kLastPosition = app::LineEditState::kLastPosition;

const QByteArray kSampleText =
    "editar espacios es posible. desde que se puede dejar asi pero .no ,se ,hasta";
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// Outer size 700 x 238 less the usual window frame.
constexpr QSize kClientSize(684, 200);
constexpr QRect kEditPlace(16, 48, 649, 23);
// The track's designed place; its left edge and width are then fitted to the text.
constexpr QRect kTrackPlace(8, 72, 665, 33);
constexpr int kFrameTop = 24;
constexpr int kFrameHeight = 89;
constexpr QPoint kFrameLabelOffset(11, 5);

// The font sizes the text may take; at 8 px a character, 80 already fill the box.
constexpr int kLargestTextPixels = 16;
constexpr int kSmallestTextPixels = 6;
// The edit box scrolls its text unless the text and its cursor fit between the margins.
constexpr double kCursorRoom = 2.0;
// How much wider than the run of characters the track may become for its handle's ends.
constexpr int kTrackOverhang = 200;

// Where the edit box's cursor position passes from `index` to `index + 1`: the centre
// of character index+1 as the box itself lays its text out, style margins included.
// The cursor position never falls as x grows, so the first pixel past the centre is
// found by halving the box's width: a dozen hit tests instead of one per pixel.
double characterCentre(QLineEdit &edit, int index)
{
    const int y = edit.height() / 2;
    int low = 0;
    int high = edit.width(); // the first pixel past the centre lies in [low, high]; width: none
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (edit.cursorPositionAt(QPoint(middle, y)) > index)
            high = middle;
        else
            low = middle + 1;
    }
    return low < edit.width() ? low - 0.5 : edit.width();
}

// Sets the font at `pixels` on the box, which holds 80 characters, and tells whether
// they fit between its margins without scrolling.
bool textFits(QLineEdit &edit, QFont font, int pixels)
{
    font.setPixelSize(pixels);
    edit.setFont(font);
    const double first = characterCentre(edit, 0);
    const double pitch = (characterCentre(edit, kLastPosition) - first) / kLastPosition;
    const double margin = first - pitch / 2;
    return margin + kCharacters * pitch + kCursorRoom <= edit.width() - margin;
}

// A first guess at the size whose 80 characters fill a box `width` wide, from the
// font's advance at the size it comes in, which is already loaded: the pitch grows in
// proportion to the size. The box's margins and the rounding of each size's pitch
// are left out; the search settles them.
int estimatedTextPixels(const QFont &font, int width)
{
    const int basePixels = QFontInfo(font).pixelSize();
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('W'));
    if (basePixels <= 0 || advance <= 0)
        return kLargestTextPixels;
    const int estimate = static_cast<int>((width - kCursorRoom) * basePixels / (kCharacters * advance));
    return std::clamp(estimate, kSmallestTextPixels, kLargestTextPixels);
}

QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFont(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

QFont narrowFont()
{
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    QFont font(QFontDatabase::families().contains(narrow) ? narrow : QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    return font;
}

QLabel *placedLabel(QWidget *parent, const char *name, const QString &text, QPoint place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    label->adjustSize();
    return label;
}

QPushButton *placedButton(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    // Enter presses no button here; Space presses the focused one.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFeditr::TFeditr(QWidget *parent) : QDialog(parent), m_state({}, 0)
{
    createControls();
    fitFontToEdit();
    placeMarkerUnderCharacters();
    FormCreate();
    core::applyFormatSettings();
}

void TFeditr::createControls()
{
    setObjectName(QStringLiteral("Feditr"));
    setWindowTitle(QStringLiteral("Editor de Razon Social"));
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPixelSize(11);
    setFont(formFont);
    resize(kClientSize);

    // Creation order is stacking order: the frame lies under the box and the track,
    // and the focus chain runs track, Quitar, Agregar, Cancelar, Aceptar.
    Label2 = placedLabel(this, "Label2", QStringLiteral("Editor de Razon Social"), {16, 8});
    Label2->setFont(narrowFont());
    Label2->adjustSize();

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1 = placedLabel(this, "Label1", QStringLiteral("Segunda Linea"), {});

    Edit1 = new app::MarkerBox(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(kEditPlace);
    Edit1->setReadOnly(true);
    // No typing limit: Qt would cut the text the program sets, which must stay whole.
    // The box never takes the focus or the mouse, so its one-character selection, the
    // marker's character, stays visible.
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = Edit1->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    Edit1->setPalette(palette);

    tb = new app::MarkerTrack(Qt::Horizontal, this);
    tb->setObjectName(QStringLiteral("tb"));
    tb->setGeometry(kTrackPlace);
    tb->setRange(0, kLastPosition);
    tb->setTickInterval(1);
    tb->setTickPosition(QSlider::TicksAbove);
    tb->setValue(0);

    Label3 = placedLabel(this, "Label3",
                         QStringLiteral("Deslice el marcador en la posición del espacio que desee agregar o eliminar. (Se colocara en verde)\n"
                                        "Seleccione agregar o quitar espacio. verifique que el texto de la segunda linea se encuentre bien separado\n"
                                        "Puede eliminar espacios, puntos y comas"),
                         {16, 120});

    Button1 = placedButton(this, "Button1", QStringLiteral("Quitar (-)"), {24, 168, 75, 25});
    Button2 = placedButton(this, "Button2", QStringLiteral("Agregar (+)"), {112, 168, 75, 25});
    Button4 = placedButton(this, "Button4", QStringLiteral("Cancelar"), {512, 168, 75, 25});
    Button3 = placedButton(this, "Button3", QStringLiteral("Aceptar"), {592, 168, 75, 25});

    connect(tb, &QSlider::valueChanged, this, &TFeditr::tbChange);
    connect(Button1, &QPushButton::clicked, this, &TFeditr::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFeditr::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    tb->setFocus();
}

// The largest fixed-pitch font whose 80 characters fit the box without scrolling,
// whatever fixed-pitch font and style the system supplies. Leaves 80 characters in
// the box for the measurements that follow.
void TFeditr::fitFontToEdit()
{
    Edit1->ensurePolished();
    Edit1->setText(QString(kCharacters, QLatin1Char('W')));
    QFont font = fixedPitchFont();
    // Every size tried costs a font of that size and a layout, so the search starts
    // at an estimate and walks from there: a size that does not fit has no larger
    // size above it that does.
    int pixels = estimatedTextPixels(font, Edit1->width());
    if (textFits(*Edit1, font, pixels)) {
        while (pixels < kLargestTextPixels && textFits(*Edit1, font, pixels + 1))
            ++pixels;
    } else {
        while (pixels > kSmallestTextPixels) {
            --pixels;
            if (textFits(*Edit1, font, pixels))
                break;
        }
    }
    font.setPixelSize(pixels);
    Edit1->setFont(font);
}

// Sizes and places the track so that value v's handle stands under character v+1's
// centre, and the frame so that it holds characters 41 to 80.
void TFeditr::placeMarkerUnderCharacters()
{
    tb->ensurePolished();
    const double first = Edit1->x() + characterCentre(*Edit1, 0);
    const double run = Edit1->x() + characterCentre(*Edit1, kLastPosition) - first;
    int bestWidth = static_cast<int>(run);
    double bestError = std::numeric_limits<double>::max();
    for (int width = static_cast<int>(run); width <= run + kTrackOverhang; ++width) {
        const double error = std::abs(tb->handleCentre(kLastPosition, width) - tb->handleCentre(0, width) - run);
        if (error < bestError) {
            bestError = error;
            bestWidth = width;
        }
    }
    tb->setGeometry(static_cast<int>(std::lround(first - tb->handleCentre(0, bestWidth))), kTrackPlace.top(),
                    bestWidth, kTrackPlace.height());

    const double secondLineStart = (characterCentre(*Edit1, app::kLineWidth - 1)
                                    + characterCentre(*Edit1, app::kLineWidth)) / 2;
    const int frameLeft = Edit1->x() + static_cast<int>(std::floor(secondLineStart)) - 1;
    Shape1->setGeometry(frameLeft, kFrameTop, Edit1->geometry().right() + 1 - frameLeft, kFrameHeight);
    Label1->move(Shape1->pos() + kFrameLabelOffset);
}

void TFeditr::FormCreate()
{
    m_state.setText(kSampleText);
    tb->setValue(0);
    tbChange(tb->value());
}

void TFeditr::setText(const QByteArray &text)
{
    m_state.setText(text);
    showState();
}

QByteArray TFeditr::text() const
{
    return m_state.text();
}

void TFeditr::tbChange(int position)
{
    m_state.select(position);
    showState();
}

void TFeditr::Button1Click()
{
    m_state.remove();
    showState();
}

void TFeditr::Button2Click()
{
    m_state.insert();
    showState();
}

void TFeditr::showState()
{
    Edit1->setText(app::fromCp1252(m_state.text()));
    if (m_state.marker() < Edit1->text().size())
        Edit1->setSelection(m_state.marker(), 1);
    else
        Edit1->deselect();
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Base, m_state.green() ? kGreen : kRed);
    Edit1->setPalette(palette);
}

void TFeditr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *where = screen())
        move(where->availableGeometry().center() - rect().center());
}
