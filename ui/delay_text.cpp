#include "ui/delay_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString delayText(int milliseconds, const QString& separator)
{
    const int tenths = (milliseconds + 50) / 100;
    return QString::number(tenths / 10) + separator + QString::number(tenths % 10);
}

std::optional<int> delayFromText(const QString& text, const QString& separator)
{
    // 1. Sign, digits with at most one separator, an optional exponent.
    const QString sep = QRegularExpression::escape(separator);
    const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(sep));
    const QString trimmed = text.trimmed();
    if (separator.isEmpty() || !number.match(trimmed).hasMatch())
        return std::nullopt;
    // 2. The value, read in the C locale once the separator is a point.
    bool ok = false;
    const double seconds = QLocale::c().toDouble(QString(trimmed).replace(separator, QStringLiteral(".")), &ok);
    if (!ok && !std::isinf(seconds))
        return std::nullopt;
    // 3. Milliseconds, truncated; a product a hair below a whole number
    //    (0.7 x 1000) counts as that number.
    double ms = std::clamp(seconds * 1000.0, -1e9, 1e9);
    const double nearest = std::round(ms);
    if (std::fabs(ms - nearest) < 1e-6)
        ms = nearest;
    return static_cast<int>(std::trunc(ms));
}
