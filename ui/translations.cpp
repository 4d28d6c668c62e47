/*
 * Loads Qt's and the game's catalogues into the application object, which must exist first, and
 * then answers text lookups through QCoreApplication::translate, which returns the source text
 * where no catalogue has a match.
 */
#include "ui/translations.h"

#include "text_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString translationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

bool loadTranslations(const QString& folder)
{
    // The catalogues live as long as the application that holds them.
    QCoreApplication* application = QCoreApplication::instance();
    const QLocale locale = QLocale::system();
    auto* qt = new QTranslator(application);
    // A missing Qt catalogue is tolerated; the result depends on the game's alone.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* game = new QTranslator(application);
    if (!game->load(locale, QStringLiteral("velmo-reversi"), QStringLiteral("_"), folder))
        return false;
    return QCoreApplication::installTranslator(game);
}

void installGameTextTranslator()
{
    // The lookup runs at each call, so catalogues installed later still count; toStdString yields
    // UTF-8.
    TextTranslator = [](const char* context, const char* sourceText) {
        return QCoreApplication::translate(context, sourceText).toStdString();
    };
}

QString gameText(const char* sourceText)
{
    // The context must equal the one in the catalogue, or the text stays English.
    return QCoreApplication::translate("Game", sourceText);
}

QString settingsText(const char* sourceText)
{
    return QCoreApplication::translate("Settings", sourceText);
}
