#pragma once

#include "core/clock.h"
#include "core/settings.h"
#include "printer/commandchannel.h"
#include "printer/serialport.h"
#include "service/certificationservice.h"
#include "run/runview.h"
#include "service/httpclient.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

// One shared record of what crossed each boundary, in order, so tests can check
// that a report reached the service before a message was shown.
struct EventLog {
    QStringList events;
};

// A printer inside the test: answers each complete frame written to it with what
// `answer` returns for the command text (empty: silent), delivered on the next
// event-loop turn like a real receive event.
class FakePrinterPort : public printer::SerialPort {
    Q_OBJECT
public:
    explicit FakePrinterPort(EventLog &events) : m_log(events) {}

    std::function<QByteArray(const QByteArray &commandText)> answer;
    std::function<QByteArray()> answerToReset;
    int failWritesFromCommand = 0; // 1-based; 0 never

    QList<QByteArray> frames;     // every frame as written
    QByteArray resetBytes;        // unframed single bytes

    void setPortNumber(int n) override { m_number = n; }
    int portNumber() const override { return m_number; }
    void open() override { m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void write(const QByteArray &bytes) override;
    void writeByte(char byte) override;
    QByteArray readAvailable() override;

    // The command texts of the frames written so far.
    QList<QByteArray> commandTexts() const;

private:
    void deliver(const QByteArray &bytes);

    EventLog &m_log;
    int m_number = 1;
    bool m_open = true;
    QByteArray m_pending;
};

class FakeHttp : public service::HttpClient {
public:
    explicit FakeHttp(EventLog &events) : m_log(events) {}
    QByteArray body = "OK";
    bool fail = false;
    QList<QByteArray> urls;
    QByteArray get(const QByteArray &url) override;

private:
    EventLog &m_log;
};

class FakeRunView : public run::RunView {
public:
    explicit FakeRunView(EventLog &events) : m_log(events) {}

    QMap<run::Field, QByteArray> fields;
    QByteArray label12Text = "Inicial", label13Text = "C0D1G0", serial;
    QList<QByteArray> statuses, log;
    QStringList messages;
    QMap<run::WizardButton, bool> flags{{run::WizardButton::Back, true},
                                        {run::WizardButton::Finish, true},
                                        {run::WizardButton::Cancel, true}};
    bool startEnabled = true;
    bool startDisabledDuringRun = false;
    bool endRequested = false;
    std::function<void(const QString &)> onMessage;     // runs as a message is shown
    std::function<void(const QByteArray &)> onStatus;   // runs as a status text is set

    QByteArray field(run::Field f) const override { return fields.value(f); }
    void setField(run::Field f, const QByteArray &text) override { fields[f] = text; }
    QByteArray label12() const override { return label12Text; }
    QByteArray label13() const override { return label13Text; }
    QByteArray serialLabel() const override { return serial; }
    void setSerialLabel(const QByteArray &s) override { serial = s; }
    void setStatus(const QByteArray &text) override
    {
        statuses.append(text);
        if (onStatus)
            onStatus(text);
    }
    void clearLog() override { log.clear(); }
    void appendLog(const QByteArray &line) override { log.append(line); }
    void showMessage(const QString &text) override;
    void setButtonFlag(run::WizardButton b, bool shown) override { flags[b] = shown; }
    void setButtonEnabled(run::WizardButton b, bool enabled) override;
    void requestEnd() override { endRequested = true; }

private:
    EventLog &m_log;
};

// A status reply whose fourth field is the serial, and a reply that any full test accepts.
QByteArray statusReply(const QByteArray &serial);
inline const QByteArray kAcceptedReply = "\x02" "A\x1C" "OK-0000\x03" "0000";

// The run's collaborators wired together at a fast clock: an in-test printer on the
// channel, an in-test service with the default base address, and a fake window.
struct FakeRig {
    core::ScopedClockScale scale{0.001};
    EventLog events;
    FakePrinterPort port{events};
    printer::CommandChannel channel{port};
    FakeHttp http{events};
    core::Settings settings = core::Settings::loadFrom(QStringLiteral("/nonexistent/kestrano.ini"));
    service::CertificationService service{http, settings};
    FakeRunView view{events};
};
