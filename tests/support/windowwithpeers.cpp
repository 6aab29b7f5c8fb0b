/*
 * Builds the main window with its line editor from a settings file written into a temporary config
 * directory. It also provides a filter that closes each message box as it shows while keeping its
 * text.
 */
#include "support/windowwithpeers.h"

#include "app/lineeditor.h"
#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

WindowWithPeers::WindowWithPeers(const QMap<int, QString> &ports, const QStringList &standinOptions)
    : standin(standinOptions)
{
    QDir(m_config.path()).mkpath(QStringLiteral("kestrano"));
    QFile ini(m_config.filePath(QStringLiteral("kestrano/kestrano.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the window's settings");
    ini.write("[service]\nbase_url=" + standin.baseUrl() + "\n[ports]\n");
    // All of COM1 to COM20 are written. A port missing from ports points at a file in the
    // temporary directory that is never created, so opening it fails.
    for (int n = 1; n <= 20; ++n)
        ini.write(QStringLiteral("COM%1=%2\n")
                      .arg(n)
                      .arg(ports.value(n, m_config.filePath(QStringLiteral("absent-tty%1").arg(n))))
                      .toLocal8Bit());
    ini.close();

    // The window reads its settings once, when it is built.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Swapped only around the window's construction and restored right after, so later code sees
    // the previous config location.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    m_window = std::make_unique<TFkestrano>();
    qputenv("XDG_CONFIG_HOME", previous);
    m_window->setLineEditor(new TFeditr(m_window.get()));
}

WindowWithPeers::~WindowWithPeers() = default;

MessageBoxCloser::MessageBoxCloser() { qApp->installEventFilter(this); }

MessageBoxCloser::~MessageBoxCloser() { qApp->removeEventFilter(this); }

bool MessageBoxCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            texts.append(box->text());
            // Clicked from a zero-delay timer so the click lands once the box's own loop is
            // running; with the box as context, the click is dropped if the box goes first.
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        }
    }
    // The Show event still reaches the box unchanged.
    return QObject::eventFilter(watched, event);
}
