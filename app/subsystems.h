#pragma once

#include "core/settings.h"
#include "printer/commandchannel.h"
#include "printer/qtserialport.h"
#include "run/journal.h"
#include "service/certificationservice.h"
#include "service/curlhttpclient.h"

#include <QByteArray>

namespace app {

// The window's non-visual components: the serial port `puerto` with its command
// channel, the HTTP client `HTTP1` with the certification service, the run journal,
// and the values the record lookup leaves for the run.
struct Subsystems {
    Subsystems() : settings(core::Settings::load()), puerto(settings), channel(puerto), service(HTTP1, settings) {}

    core::Settings settings;
    printer::QtSerialPort puerto;
    printer::CommandChannel channel;
    service::CurlHttpClient HTTP1;
    service::CertificationService service;
    run::Journal journal;

    QByteArray serialConsultado;
    QByteArray codigoRegistro;
    QByteArray respuestaServidor;
    QByteArray tipoContribuyente;
    bool scanRunning = false;
};

} // namespace app
