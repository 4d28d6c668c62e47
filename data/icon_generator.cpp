// Writes the program's icon: icon_generator FOLDER SIZE... [svg]
// Each size is painted afresh as a PNG file, so every file is sharp; "svg"
// writes the same drawing as a scalable file.

#include "tool_images.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The icon on its 16 x 16 grid as an SVG file of that view box, `px` pixels
// wide and high when shown at its own size. Qt's writer gives the size in
// millimetres; icon files say it in pixels.
bool writeScalableIcon(const QString& file, int px)
{
    QBuffer text;
    QSvgGenerator svg;
    svg.setOutputDevice(&text);
    svg.setSize(QSize(px, px));
    svg.setViewBox(QRect(0, 0, 16, 16));
    svg.setTitle(QStringLiteral("Velmo Reversi"));
    svg.setDescription(QStringLiteral("A corner of a lit board with two pieces of each colour"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    drawProgramIcon(p);
    if (!p.end())
        return false;
    const QString size = QStringLiteral("width=\"%1\" height=\"%1\"").arg(px);
    const QByteArray document =
        QString::fromUtf8(text.data())
            .replace(QRegularExpression(QStringLiteral("width=\"[0-9.]+mm\" height=\"[0-9.]+mm\"")), size)
            .toUtf8();
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(document) == document.size() &&
           out.flush();
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_generator FOLDER SIZE... [svg]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "icon_generator: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLatin1(argv[i]);
        if (argument == QLatin1String("svg")) {
            const QString file = folder + QStringLiteral("/velmo-reversi.svg");
            if (!writeScalableIcon(file, 256)) {
                std::fprintf(stderr, "icon_generator: cannot write %s\n", qPrintable(file));
                return 1;
            }
            continue;
        }
        const int px = argument.toInt();
        const QString file = QStringLiteral("%1/velmo-reversi-%2.png").arg(folder).arg(px);
        if (px <= 0 || !paintProgramIcon(px).save(file)) {
            std::fprintf(stderr, "icon_generator: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
