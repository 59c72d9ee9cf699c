/*
 * Registers factories under the names the main window uses to open the three information screens;
 * each call of a factory builds a new screen.
 */
#include "info/registerinfoscreens.h"

#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "info/introscreen.h"
#include "info/sysinfolauncher.h"
#include "platform/sysinfo.h"
#include "shell/mainwindow.h"

namespace tessavue {

void registerInfoScreens(MainWindow& window)
{
    window.registerScreen(QStringLiteral("Form19"), [] { return new IntroScreen; });
    window.registerScreen(QStringLiteral("frmHelp1"), [] { return new HelpScreen; });
    // Captures window by reference, so window must outlive the registration.
    window.registerScreen(QStringLiteral("frmAbout"), [&window] {
        return new AboutBox(window, startSystemInformation, showSysInfoUnavailable);
    });
}

}  // namespace tessavue
