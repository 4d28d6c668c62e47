// Writes the program's icon as PNG files: icon_generator FOLDER SIZE...
// Each size is painted afresh, so every file is sharp.

#include "tool_images.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_generator FOLDER SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "icon_generator: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int px = QString::fromLatin1(argv[i]).toInt();
        const QString file = QStringLiteral("%1/velmo-reversi-%2.png").arg(folder).arg(px);
        if (px <= 0 || !paintProgramIcon(px).save(file)) {
            std::fprintf(stderr, "icon_generator: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
