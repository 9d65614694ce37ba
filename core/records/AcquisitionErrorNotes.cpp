/*
 * Adds a note to a text file in one write, after reading the file's last byte to see whether a
 * line feed must go in front.
 */
#include "core/records/AcquisitionErrorNotes.h"

#include <QByteArray>
#include <QFile>

bool AcquisitionErrorNotes::append(const QString& path, const QString& note, QString* error)
{
    const auto failed = [error](const QFile& file) {
        if (error)
            *error = file.errorString();
        return false;
    };
    QString text = note;
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    QByteArray bytes = text.toUtf8() + '\n';
    QFile file(path);
    // Reading is needed for the last byte; Append sends the write to the end wherever the seek
    // left the position.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return failed(file);
    if (file.size() > 0) {
        char last = 0;
        if (!file.seek(file.size() - 1) || file.read(&last, 1) != 1)
            return failed(file);
        if (last != '\n')
            bytes.prepend('\n');
    }
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failed(file);
    return true;
}
