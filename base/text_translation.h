#pragma once
// The words of the Qt-free layers in the player's language.
//
// The game flow and the settings build their texts without Qt, so they
// cannot translate them themselves. Each text they show is marked with
// REVERSI_TRANSLATABLE, which the translation catalogue reads as Qt's
// QT_TRANSLATE_NOOP, and where they build a text from pieces they translate
// a whole pattern with %1, %2 for the pieces. The window layer installs the
// translator when it starts; until then, and in the tests of those layers,
// every text is the English one.

#include <initializer_list>
#include <string>

#define REVERSI_TRANSLATABLE(context, text) text

using TTextTranslator = std::string (*)(const char* context, const char* sourceText);
inline TTextTranslator TextTranslator = nullptr;

inline std::string translatedText(const char* context, const char* sourceText)
{
    return TextTranslator ? TextTranslator(context, sourceText) : std::string(sourceText);
}

// The pattern with each %1 to %9 replaced by that argument; a marker without
// an argument stays as it is.
inline std::string fillText(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += arguments.begin()[index];
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return text;
}
