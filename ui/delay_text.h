#pragma once
// The computer's minimal thinking time as the Preferences dialog shows and
// reads it: seconds with the user's decimal separator.

#include <QString>

#include <optional>

// Milliseconds as seconds with one decimal: 0 gives "0.0", 300 "0.3",
// 5000 "5.0"; 250 rounds to "0.3".
QString delayText(int milliseconds, const QString& separator);

// A typed number of seconds in milliseconds, truncated toward zero: "0.25"
// gives 250, "-1" gives -1000. Blanks around the number are allowed, and
// an exponent ("1e-1"); anything else is not a number. Values beyond the
// range of the dialog come back held to +-1000000000.
std::optional<int> delayFromText(const QString& text, const QString& separator);
