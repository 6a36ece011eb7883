// VARN SET: settings and live monitoring of timer/counter instruments over
// a serial line.
#include "app/registration.h"
#include "core/frmLogin.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("varnset"));
    QApplication::setApplicationDisplayName(QStringLiteral("VARN SET"));
    varn::fRegisterProgramParts();

    varn::frmLogin splash;
    splash.show();
    QTimer::singleShot(0, &splash, [&splash] { splash.Form_Activate(); });
    return app.exec();
}
