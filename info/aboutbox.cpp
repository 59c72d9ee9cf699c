/*
 * Builds the fixed-size About box with its labels, logo, etched separator and two buttons, all
 * placed in twips. OK, Enter and Escape all go through OK's click into dismiss, which closes the
 * screen and then emits dismissed to the host. System Info passes the tool starter to
 * startSysInfo, along with a callback that shows the unavailable notice over this box. OK gets the
 * focus on the first show only, and m_focusPlaced records that this has happened.
 */
#include "info/aboutbox.h"

#include "info/infotexts.h"
#include "info/linklabel.h"
#include "info/sysinfolauncher.h"
#include "shell/appinfo.h"
#include "shell/labels.h"
#include "shell/pushbutton.h"
#include "shell/ui.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tessavue {

namespace {
QString descriptionText()
{
    // The credit line is translated, but the publisher name, street and city are not. Lines are
    // joined with CR LF, and a blank line sets the credit apart from the address.
    return QCoreApplication::translate("About", infotext::kCreditLine) +
           QStringLiteral("\r\n\r\nBRONDEL ASSOCIATES\r\n") +
           QString::fromLatin1(infotext::kPublisherStreet) + QStringLiteral("\r\n") +
           QString::fromLatin1(infotext::kPublisherCity);
}

// Sets only the text colour. The version label is left out, so it keeps the inherited palette
// colour.
void makeBlack(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

// The button is parented to the box, so the box owns it and frees it.
QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& box)
{
    auto* button = new PushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(box);
    return button;
}
}  // namespace

AboutBox::AboutBox(const QString& name, ToolStarter startTool, UnavailableNotice showUnavailable,
                   QWidget* parent)
    : Screen(name, parent),
      m_startTool(std::move(startTool)),
      m_showUnavailable(std::move(showUnavailable))
{
    setPlacement(Placement::FixedSize);
    setControlBox(false);
    // Only the size of this twips rectangle is used. The origin does not matter.
    setFixedSize(twipsRect(0, 0, 5865, 4125).size());
    setAutoFillBackground(true);
    setFont(standardUiFont());

    const QString title = QString::fromLatin1(kApplicationTitle);
    addLabel(this, "lblVersion", twipsRect(1650, 780, 4095, 225), versionText(), font());
    makeBlack(addLabel(this, "lblTitle", twipsRect(1650, 240, 3135, 480), title, font()));
    setWindowTitle(QCoreApplication::translate("About", "About %1").arg(title));
    makeBlack(addLabel(this, "lblDescription", twipsRect(1650, 1125, 2895, 1050),
                       descriptionText(), font()));
    makeBlack(addLabel(this, "lblDisclaimer", twipsRect(255, 2880, 3870, 825),
                       QCoreApplication::translate("About", infotext::kLegalNotice), font()));
    addLinkLabel(this, "lblLink", twipsRect(1560, 2400, 3135, 255),
                 QString::fromLatin1(infotext::kPublisherHome), font(), LinkSize::FitsText);

    // A sunken picture box that fits its picture exactly.
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setLineWidth(2);
    icon->setAutoFillBackground(true);
    QPalette iconPalette = icon->palette();
    iconPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    icon->setPalette(iconPalette);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    icon->setPixmap(QPixmap(QStringLiteral(":/logo_small.pbm")));
    icon->setAccessibleName(QCoreApplication::translate("About", "%1 logo").arg(title));
    icon->setGeometry(twipsRect(120, 240, 1305, 1125));

    m_ok = addButton(this, "cmdOK", QCoreApplication::translate("About", "OK"),
                     twipsRect(4245, 2880, 1467, 345));
    // OK keeps the default role: Enter presses it wherever the focus is but on the
    // other button, which Enter presses itself.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &AboutBox::dismiss);

    QPushButton* sysInfo =
        addButton(this, "cmdSysInfo", QCoreApplication::translate("About", "&System Info..."),
                  twipsRect(4260, 3315, 1452, 345));
    // The notice is shown with this box as its parent.
    connect(sysInfo, &QPushButton::clicked, this, [this] {
        startSysInfo(m_startTool, [this] { m_showUnavailable(this); });
    });
    // Tab moves from OK to System Info.
    setTabOrder(m_ok, sysInfo);
}

void AboutBox::dismiss()
{
    // Closing only schedules the deletion: the signal still reaches the host.
    closeScreen();
    emit dismissed();
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // OK is the cancel button and, unless the other button has the focus and took
        // Enter itself, the default one.
        m_ok->click();
        break;
    default:
        Screen::keyPressEvent(event);
    }
}

void AboutBox::paintEvent(QPaintEvent* event)
{
    Screen::paintEvent(event);
    // An etched separator: a grey line over a 2-pixel white one, which shows as a
    // highlight below the groove.
    QPainter painter(this);
    // 2760 twips is exactly 184 px. 5657 twips is 377.6 px, which rounds to 377.
    const int y = twipsToPixels(2760);
    const int right = twipsToPixels(5657);
    // A rectangle built from two points includes both corners, so this fills rows 184 and 185 from
    // x 16 to 377.
    painter.fillRect(QRect(QPoint(twipsToPixels(240), y), QPoint(right, y + 1)), Qt::white);
    // This grey row is drawn after the white and covers row 184, which leaves only row 185 white
    // beneath it. The grey starts one pixel further left, at 225 twips (15 px).
    painter.fillRect(QRect(QPoint(twipsToPixels(225), y), QPoint(right, y)),
                     QColor(128, 128, 128));
}

void AboutBox::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Later shows leave the focus wherever the user last put it.
    if (!m_focusPlaced) {
        m_focusPlaced = true;
        m_ok->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace tessavue
