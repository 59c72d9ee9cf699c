#include "shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tessavue {

namespace {
constexpr auto kOwnCatalogue = "tessavue-projections";
constexpr auto kOwnFolder = ":/i18n";

bool install(QCoreApplication& app, const QLocale& language, const QString& catalogue,
             const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(language, catalogue, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
}  // namespace

bool installTranslations(QCoreApplication& app)
{
    const QLocale locale = QLocale::system();
    // As with gettext, the C locale means untranslated whatever else LANGUAGE lists.
    if (locale.language() == QLocale::C) return false;
    // The languages in the user's order of preference; the first one this program
    // speaks wins, and English, its own language, ends the search untranslated.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return false;
        if (install(app, language, QString::fromLatin1(kOwnCatalogue),
                    QString::fromLatin1(kOwnFolder))) {
            install(app, language, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}

}  // namespace tessavue
