#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace app {

class LabelAutoSizer;

// One page of the wizard: a 70-px header band with a bold title and a subtitle, and
// below it a bevelled panel, a picture stretched over the whole area, or the page's
// plain background. Controls are the page's children, placed in page pixels (the
// header included, so they start below 70).
class WizardPage : public QWidget {
    Q_OBJECT
public:
    enum class Body { Panel, Picture, Plain };

    static constexpr int kHeaderHeight = 70;
    static constexpr int kHeaderMargin = 4;
    static constexpr int kPanelInset = 7;

    explicit WizardPage(QWidget *parent = nullptr);

    void setTitle(const QString &text, const QFont &font);
    void setSubtitle(const QString &text, const QFont &font);
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }

    void setHeaderBevel(bool on);
    void setBody(Body body);
    void setPicture(const QPixmap &picture);
    Body body() const { return m_body; }

    // Runs before the page is shown; returning false refuses the entry. An exception
    // abandons the entry in the same way and passes to whoever changed the page.
    void setEnterHandler(std::function<bool()> handler) { m_enter = std::move(handler); }
    // Runs after the page has been hidden by a page change.
    void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }
    bool enter() const { return m_enter ? m_enter() : true; }
    void exit() const
    {
        if (m_exit)
            m_exit();
    }

    // The label grows and shrinks with its caption from its first change on.
    void sizeToText(QLabel *label);

    // The area below the header band.
    QRect bodyRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintHeader(QPainter &painter);

    QString m_title;
    QString m_subtitle;
    QFont m_titleFont;
    QFont m_subtitleFont;
    bool m_headerBevel = false;
    Body m_body = Body::Panel;
    QPixmap m_picture;
    LabelAutoSizer *m_autoSizer = nullptr;
    std::function<bool()> m_enter;
    std::function<void()> m_exit;
};

} // namespace app
