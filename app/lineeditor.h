#pragma once

#include "app/lineeditrules.h"

#include <QByteArray>
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace app {
class MarkerBox;
class MarkerTrack;
} // namespace app

// The business-name line editor "Feditr": the two name lines as one text, a marker
// under it and two buttons that insert or remove spaces, so that a word can be pushed
// onto line 2 or pulled back. Created once and reused; marker and colour survive
// between openings, only the text is replaced. The caller sets the text, runs exec()
// and reads text() back after QDialog::Accepted.
class TFeditr : public QDialog {
    Q_OBJECT

public:
    explicit TFeditr(QWidget *parent = nullptr);

    void setText(const QByteArray &text);
    QByteArray text() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void tbChange(int position);
    void Button1Click();
    void Button2Click();

    void createControls();
    void fitFontToEdit();
    void placeMarkerUnderCharacters();
    void showState();

    app::LineEditState m_state;

    QLabel *Label2 = nullptr;
    QFrame *Shape1 = nullptr;
    QLabel *Label1 = nullptr;
    app::MarkerBox *Edit1 = nullptr;
    app::MarkerTrack *tb = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button3 = nullptr;
};
