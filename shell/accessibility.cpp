/*
 * Installs a factory that Qt asks for accessible interfaces. The application object gets the
 * program title as its name, and the agreement screen is reported with the dialog role.
 */
#include "shell/accessibility.h"

#include "shell/agreescreen.h"
#include "shell/appinfo.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace tessavue {

namespace {

class TitledApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString::fromLatin1(kApplicationTitle);
        return QAccessibleApplication::text(t);
    }
};

// Returning null leaves every other object to Qt's own interfaces. The agreement screen is
// recognised by its meta-object class name.
QAccessibleInterface* accessibleInterface(const QString& className, QObject* object)
{
    if (object == QCoreApplication::instance())
        return new TitledApplication;
    // A plain top-level widget is announced as a filler; this one is a dialog.
    if (className == QLatin1StringView(AgreeScreen::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void installAccessibleNames()
{
    QAccessible::installFactory(accessibleInterface);
}

}  // namespace tessavue
