// "&Fiscalizar": the fiscalization run, journaled.
#include "app/mainwindow.h"

#include "app/messages.h"
#include "app/subsystems.h"
#include "app/windowviews.h"
#include "run/journaledrun.h"

void TFkestrano::wizardFinishButtonClick()
{
    app::Subsystems &s = *m_subsystems;
    const run::RunContext context{s.serialConsultado, s.codigoRegistro, s.respuestaServidor, s.tipoContribuyente};
    const QString port = QStringLiteral("COM%1 (%2)").arg(s.puerto.portNumber()).arg(s.settings.portDevice(s.puerto.portNumber()));

    app::WindowRunView view(*this);
    // The journal's trouble is told once the run is over, never in the middle of it.
    struct JournalNotice {
        TFkestrano *window;
        run::Journal &journal;
        ~JournalNotice()
        {
            const QString failure = journal.takeFailure();
            if (!failure.isEmpty())
                app::showMessage(window, failure);
        }
    } notice{this, s.journal};
    run::runJournaled(view, s.journal, s.channel, s.service, context, port);
}
