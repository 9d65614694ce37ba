#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>

// One output stream of exiftool for the command that runs: lines before the
// command's "{await<id>}" line are dropped, the lines after it are its output
// up to the line that ends with "{ready}" (the marker itself removed).
// Carriage returns before line feeds are dropped.
class VELMO_LIB_EXPORT ExifToolChannel
{
public:
    void reset();
    // One line with its line feed; false once the output is complete (the
    // line is then not taken).
    bool readLine(QByteArray line);

    int awaitId() const { return m_awaitId; }
    bool ready() const { return m_ready; }
    const QByteArray& output() const { return m_output; }

private:
    int m_awaitId = 0;
    bool m_ready = false;
    QByteArray m_output;
};
