#pragma once
// The game in the user's language: the catalogues of the game's texts and of
// Qt's own (the standard buttons), chosen by the system locale (LANG,
// LANGUAGE); where none matches, the texts stay English.

#include <QString>

// The folder of the game's catalogues: "translations" beside the executable.
QString translationsFolder();

// Installs the game's catalogue velmo-reversi_<language>.qm from folder and
// Qt's qtbase_<language>.qm from Qt's translations folder for the system
// locale. True when the game's catalogue was found.
bool loadTranslations(const QString& folder);

// Lets the Qt-free layers (game flow, settings) translate their marked texts
// through the installed catalogues.
void installGameTextTranslator();

// A marked text of the game flow ("Game") or of the settings ("Settings").
QString gameText(const char* sourceText);
QString settingsText(const char* sourceText);
