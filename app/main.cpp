#include "app/assembly.h"
#include "shell/language.h"
#include "shell/program.h"
#include "shell/statefile.h"
#include "shell/ui.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessavue-projections"));
    tessavue::installTranslations(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logo.pbm")));
    tessavue::installFontSubstitutions();
    QApplication::setFont(tessavue::standardUiFont());

    // Resolved once: every file the program touches lies in this folder, or in the
    // user's data folder when this one cannot be written.
    const tessavue::StateFolder state(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    tessavue::Program program(state, [&state](tessavue::MainWindow& window) {
        tessavue::assembleProgram(window, state);
    });
    program.start();
    return QApplication::exec();
}
