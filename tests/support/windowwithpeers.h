#pragma once

#include "standin.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TFkestrano;
class QMessageBox;

// The main window as the program builds it (with its line editor), its settings
// pointing at a service stand-in and its COM ports at the given devices; every other
// port names a device that does not exist, so no port of the machine takes part.
class WindowWithPeers {
public:
    explicit WindowWithPeers(const QMap<int, QString> &ports = {}, const QStringList &standinOptions = {});
    ~WindowWithPeers();

    servicetest::Standin standin;
    TFkestrano &window() { return *m_window; }

private:
    QTemporaryDir m_config;
    std::unique_ptr<TFkestrano> m_window;
};

// Closes every message box as soon as it shows, with "OK", and keeps its text.
class MessageBoxCloser : public QObject {
public:
    MessageBoxCloser();
    ~MessageBoxCloser() override;
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
