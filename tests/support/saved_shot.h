#pragma once
// The pictures the tests check are also saved, for a person to look at,
// when REVERSI_SHOTS names a folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

inline void saveShotIfAsked(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("REVERSI_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name))) << name.toStdString();
}
