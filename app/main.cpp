#include "app/assembly.h"
#include "app/commandline.h"
#include "platform/files.h"
#include "shell/accessibility.h"
#include "shell/language.h"
#include "shell/program.h"
#include "shell/statefile.h"
#include "shell/ui.h"
#include "shell/version.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    // Under a file-size limit a write fails like any other instead of ending the program.
    tessavue::ignoreFileSizeSignal();
    tessavue::prepareCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessavue-projections"));
    QApplication::setApplicationVersion(QLatin1StringView(tessavue::kVersion));
    tessavue::installAccessibleNames();
    tessavue::installTranslations(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logo.pbm")));
    QApplication::setFont(tessavue::standardUiFont());

    // Resolved once: every file the program touches lies in this folder, or in the
    // user's data folder when this one cannot be written or belongs to a system package.
    constexpr auto home = TESSAVUE_USER_STATE_ONLY
                              ? tessavue::StateFolder::Home::UserFolderOnly
                              : tessavue::StateFolder::Home::ProgramFolderFirst;
    const tessavue::StateFolder state(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), home);
    if (const std::optional<int> status = tessavue::runCommandLine(state))
        return *status;

    tessavue::Program program(state, [&state](tessavue::MainWindow& window) {
        tessavue::assembleProgram(window, state);
    });
    program.start();
    return QApplication::exec();
}
