/*
 * Builds the introduction page on a white background, top to bottom at fixed coordinates: the
 * introduction text, a Source A link, a paragraph pointing to Source B, the Source B link, and a
 * second Source A link. The helper functions assemble the texts from translated paragraphs joined
 * by CR LF pairs, and infotext supplies the link addresses. sizeHint reports the area these boxes
 * cover.
 */
#include "info/introscreen.h"

#include "info/infotexts.h"
#include "info/linklabel.h"
#include "shell/labels.h"
#include "shell/appinfo.h"
#include "shell/ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

namespace tessavue {

namespace {
// Looks up a string marked with QT_TRANSLATE_NOOP; the context here must stay "Introduction", the
// same as in the marks, or no translation is found.
QString piece(const char* source)
{
    return QCoreApplication::translate("Introduction", source);
}

QString introductionText()
{
    // The leading spaces roughly centre the title over the paragraphs below it. The
    // title is the program's name and stays as it is in every language.
    const QString paragraphBreak = QStringLiteral("\r\n\r\n");
    // Each paragraphBreak is two CR LF pairs, a blank line between paragraphs. Only the paragraphs
    // go through piece; the 42 spaces, the title and the breaks are not translated.
    return QString(42, QLatin1Char(' ')) + QString::fromLatin1(kApplicationTitle) + paragraphBreak +
           piece(QT_TRANSLATE_NOOP(
               "Introduction",
               "The purpose of Tessavue Projections is to introduce the novice to the method "
               "used by draftsmen, scientists, and engineers to put their creations in "
               "pictorial view so that other may completely understand how their creations "
               "are viewed in the real world.")) +
           paragraphBreak +
           piece(QT_TRANSLATE_NOOP(
               "Introduction",
               "Usually Tessavue Projections are dimensioned so that others may duplicate the "
               "models which are represented. We have eliminated the dimensions to simply the "
               "procedure.")) +
           paragraphBreak +
           piece(QT_TRANSLATE_NOOP(
               "Introduction",
               "As an introduction to the exercises contained in this program we strong "
               "suggest that you review the principles of tessavue projection by clicking on "
               "Engineering Essential by Velmorand   Source A below.")) +
           paragraphBreak + piece(QT_TRANSLATE_NOOP("Introduction", "Source A:")) + paragraphBreak;
}

QString sourceBText()
{
    return piece(QT_TRANSLATE_NOOP("Introduction",
                                   "After solving the problems in this program we suggest you "
                                   "click on Google Examples Source B below for many more "
                                   "problems.")) +
           QStringLiteral("\r\n\r\n\r\n") + piece(QT_TRANSLATE_NOOP("Introduction", "Source B."));
}
}  // namespace

IntroScreen::IntroScreen(const QString& name, QWidget* parent) : Screen(name, parent)
{
    setPlacement(Placement::Normal);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    // Every text is in place before the screen first shows.
    const QFont font = sansSerifFont(12, true);
    // One address serves two link labels, Label2 and Label3, so both open the same page.
    const QString sourceA = QString::fromLatin1(infotext::kSourceA);
    addLabel(this, "Label4", twipsRect(2160, 480, 9735, 5055), introductionText(), font);
    addLinkLabel(this, "Label2", twipsRect(2160, 5760, 7815, 615), sourceA, font,
                 LinkSize::FixedBox);
    addLabel(this, "Label5", twipsRect(2040, 6840, 9855, 2055), sourceBText(), font);
    addLinkLabel(this, "Label1", twipsRect(2160, 9000, 6255, 1095),
                 QString::fromLatin1(infotext::kSourceB), font, LinkSize::FixedBox);
    addLinkLabel(this, "Label3", twipsRect(2040, 10200, 3855, 735), sourceA, font,
                 LinkSize::FixedBox);

    QAction* exit = addMenuEntry(QCoreApplication::translate("Introduction", "Exit"),
                                 QStringLiteral("mnuexit19"));
    connect(exit, &QAction::triggered, this, &Screen::closeScreen);
}

// Worked through: Label5's right edge is 2040 + 9855 = 11895, the same as Label4's 2160 + 9735,
// and Label3's bottom is 10200 + 735 = 10935, below Label1's 9000 + 1095 = 10095. Taking the size
// of a rect at the origin counts the left and top margins too.
QSize IntroScreen::sizeHint() const
{
    // Out to the right edge of Label5 and down to the bottom edge of Label3.
    return twipsRect(0, 0, 2040 + 9855, 10200 + 735).size();
}

}  // namespace tessavue
