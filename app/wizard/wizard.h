#pragma once

#include "app/wizard/reporterrors.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QPushButton;

namespace app {

class WizardPage;

// The page-by-page control that fills the main window: ordered pages with one active
// page, and a strip of five buttons whose visibility flags the program sets and
// clears. What a button shows is its flag combined with the page-position rules.
class Wizard : public QWidget {
    Q_OBJECT
public:
    enum Button { ButtonStart, ButtonBack, ButtonNext, ButtonFinish, ButtonCancel };
    static constexpr int kButtonCount = 5;

    explicit Wizard(QWidget *parent = nullptr);

    // Pages keep the order in which they are added.
    void addPage(WizardPage *page);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    WizardPage *page(int index) const { return m_pages.at(index); }
    int indexOf(const WizardPage *page) const;
    WizardPage *activePage() const { return m_active < 0 ? nullptr : m_pages.at(m_active); }
    int activeIndex() const { return m_active; }

    // Changes to `page`: its enter handler (which may refuse), then it is shown and
    // takes the focus, the previous page is hidden and its exit handler runs, it
    // becomes active and the buttons follow the page-position rules. Nothing happens
    // when it is already active. Returns whether the change took place; an exception
    // from the enter handler leaves everything as it was and passes to the caller.
    bool setActivePage(WizardPage *page);
    // Raises OnFirstPage, then changes to the first page: the initial selection and
    // the Start button.
    void selectFirstPage();

    void setButtonFlag(Button button, bool shown);
    bool buttonFlag(Button button) const { return m_flags[button]; }
    QPushButton *button(Button button) const { return m_buttons[button]; }

    // Keeps Start disabled while a handler of the program waits, so no page change can
    // begin inside the wait. Start is enabled when it is not locked and the active
    // page is not the first.
    void setStartLocked(bool locked);
    bool startLocked() const { return m_startLocked; }

    void setOnFirstPage(std::function<void()> handler) { m_onFirstPage = std::move(handler); }
    void setOnFinishButtonClick(std::function<void()> handler) { m_onFinish = std::move(handler); }
    void setOnCancelButtonClick(std::function<void()> handler) { m_onCancel = std::move(handler); }
    // Receives the text of an error raised by the work of a button press.
    void setErrorReporter(ErrorReporter reporter) { m_reportError = std::move(reporter); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *makeButton(const char *caption, int width);
    void press(Button button);
    void applyButtonRules();
    void layoutPages();
    void layoutButtons();

    QList<WizardPage *> m_pages;
    int m_active = -1;
    std::array<QPushButton *, kButtonCount> m_buttons{};
    std::array<bool, kButtonCount> m_flags{true, true, true, true, true};
    bool m_startLocked = false;
    std::function<void()> m_onFirstPage;
    std::function<void()> m_onFinish;
    std::function<void()> m_onCancel;
    ErrorReporter m_reportError;
};

} // namespace app
