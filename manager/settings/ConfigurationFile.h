#pragma once

#include <QJsonDocument>
#include <QString>

// Reading and replacing "config.json". The file is shared with the browser
// program: it is always replaced whole through a temporary file renamed into
// place, so no reader ever sees a torn file.
namespace ConfigurationFile {

enum class ReadStatus {
    Read,       // read (the document may still be null when it is not JSON)
    Missing,    // no file
    Unreadable, // present but not readable
};

QJsonDocument read(const QString& path, ReadStatus* status = nullptr);
// Writes the document as indented JSON; false (the old file intact) on failure.
bool write(const QString& path, const QJsonDocument& document);

} // namespace ConfigurationFile
