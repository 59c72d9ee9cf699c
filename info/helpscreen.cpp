/*
 * Builds the static help page: a white background, a column of numbered captions at fixed
 * coordinates, one clickable link to the publisher's software page, and a block of contact lines
 * in a separate font. Every widget is created in the constructor, so the page is complete before
 * it first shows, and the screen's own Exit entry closes it through Screen::closeScreen.
 */
#include "info/helpscreen.h"

#include "info/infotexts.h"
#include "info/linklabel.h"
#include "shell/labels.h"
#include "shell/ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

namespace tessavue {

HelpScreen::HelpScreen(const QString& name, QWidget* parent) : Screen(name, parent)
{
    setWindowTitle(QCoreApplication::translate("Help", "Help 1 -- General Information"));
    // The palette's Window colour is painted only while autoFillBackground is on, so both steps
    // are needed for the white page.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(sansSerifFont(12, true));

    // The four contact lines below share this font and the indent 4440, set in from the numbered
    // items at 3120.
    const QFont address = sansSerifFont(12, true, true);
    addLabel(this, "Label1", twipsRect(3120, 1680, 7455, 255), QString(), font());
    addLabel(this, "Label3", twipsRect(3120, 2280, 4215, 375),
             QCoreApplication::translate("Help", "2. Other software is available at:  "), font());
    // FitsText resizes this box to the address on one line, so 4575 is only its starting width;
    // its left edge, 7440, sits just past Label3's right edge at 3120 + 4215 = 7335.
    addLinkLabel(this, "lblLink", twipsRect(7440, 2280, 4575, 375),
                 QString::fromLatin1(infotext::kPublisherSoftware), font(), LinkSize::FitsText);
    addLabel(
        this, "Label4", twipsRect(3120, 3000, 8055, 375),
        QCoreApplication::translate("Help", "3. This program was designed by Brondel Associates"),
        font());
    addLabel(this, "Label5", twipsRect(3120, 3600, 5415, 255),
             QCoreApplication::translate("Help", "4. Direct all questions to:"), font());
    addLabel(this, "Label6", twipsRect(4440, 4200, 4215, 255),
             QStringLiteral("Brondel Associates"), address);
    addLabel(this, "Label7", twipsRect(4440, 4560, 3015, 495),
             QString::fromLatin1(infotext::kPublisherStreet), address);
    addLabel(this, "Label8", twipsRect(4440, 4920, 1575, 375),
             QString::fromLatin1(infotext::kPublisherCity), address);
    addLabel(this, "Label9", twipsRect(4440, 5280, 1935, 375),
             QString::fromLatin1(infotext::kPublisherPhone), address);

    // The frame's main menu has an entry of this name as well; this one is the
    // screen's own and lives on the screen.
    QAction* exit =
        addMenuEntry(QCoreApplication::translate("Help", "Exit"), QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &Screen::closeScreen);
}

}  // namespace tessavue
