// divare-demo.exe: what the Windows start menu and a double click start. Writes the demo site under
// %APPDATA% when its scene is missing, then starts Divare.exe (beside this program) on it with the
// options given, and ends.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "DemoLauncher.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv); // for the message box, when something fails
    const QString title = QStringLiteral("Divare Dinâmico");
    const QString applicationData = qEnvironmentVariable(
        "APPDATA", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QString site = DemoSiteFolder(applicationData);
    if (const auto problem = PrepareDemoSite(site)) {
        QMessageBox::critical(nullptr, title, *problem);
        return 1;
    }
    QStringList arguments = QCoreApplication::arguments().mid(1);
    arguments.append(QDir::toNativeSeparators(site));
    const QString viewer =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Divare.exe"));
    if (!QProcess::startDetached(viewer, arguments)) {
        QMessageBox::critical(
            nullptr, title,
            QStringLiteral("Não foi possível iniciar %1.").arg(QDir::toNativeSeparators(viewer)));
        return 1;
    }
    return 0;
}
