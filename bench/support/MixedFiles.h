#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Writes `count` files sharing `totalBytes`, alternately text that compresses well and
// random bytes that do not; `pathFor(index)` names each file. Answers false on a write failure.
template <typename PathFor>
bool writeMixedFiles(int count, qint64 totalBytes, quint32 seed, PathFor pathFor, QStringList* files)
{
    QRandomGenerator generator(seed);
    QByteArray random(2 << 20, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    const QByteArray text = QByteArray("captured page line with repeated text 0123456789\n").repeated(44000);
    const qint64 size = totalBytes / count;
    for (int index = 0; index < count; ++index) {
        const QString path = pathFor(index);
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        QFile file(path);
        const QByteArray& block = index % 2 ? random : text;
        if (!file.open(QIODevice::WriteOnly) || file.write(block.constData() + index, size) != size)
            return false;
        files->append(path);
    }
    return true;
}
