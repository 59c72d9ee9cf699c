/*
 * Builds the welcome panel as a Screen with no control box, a light cyan background and five
 * children placed in twips: the title, a logo read from the resources, the version label, a line
 * of text and a name line. Only the version label is kept in m_version. The constructor fills it
 * last, and versionLabelText reads back whatever it shows at that moment.
 */
#include "shell/welcomepanel.h"

#include "shell/appinfo.h"
#include "shell/labels.h"
#include "shell/ui.h"

#include <QCoreApplication>
#include <QLabel>

namespace tessavue {

WelcomePanel::WelcomePanel(const QString& name, QWidget* parent) : Screen(name, parent)
{
    setWindowTitle(QCoreApplication::translate("Welcome", "Welcome"));
    setControlBox(false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 255));
    // Setting a colour without naming a colour group sets it in every group, so the text keeps the
    // active colour even when the panel is inactive.
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Active, QPalette::WindowText));
    setPalette(pal);

    addLabel(this, "Label3", twipsRect(2760, 600, 10215, 1215),
             QString::fromLatin1(kApplicationTitle), serifFont(48, true, true), LabelWrap::None);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Picture1"));
    logo->setGeometry(twipsRect(5640, 2400, 3615, 3015));
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->setPixmap(QPixmap(QStringLiteral(":/logo.pbm")));
    logo->setAccessibleName(QCoreApplication::translate("Welcome", "Tessavue Projections logo"));

    m_version = addLabel(this, "Label5", twipsRect(3960, 5880, 6975, 495), QString(),
                         serifFont(22.5, true, true), LabelWrap::None);
    m_version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    addLabel(this, "Label4", twipsRect(5160, 7800, 4695, 495),
             QCoreApplication::translate("Welcome", "Three views, one line at a time"),
             serifFont(14.25, true, true), LabelWrap::None);
    addLabel(this, "Label1", twipsRect(5640, 8640, 4215, 495),
             QStringLiteral("Brondel Associates Software"), serifFont(14.25, true, true),
             LabelWrap::None);

    // The open step: every time the panel opens, the version is set anew.
    m_version->setText(versionText());
}

// Reads the label itself, so the result is the text of the last setText and not a stored copy.
QString WelcomePanel::versionLabelText() const
{
    return m_version->text();
}

}  // namespace tessavue
