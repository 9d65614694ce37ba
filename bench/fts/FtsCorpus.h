#pragma once

// The generated corpus of the full-text benchmarks: an embedded engine root of
// the benchmark's own with the plug-in, a database whose DOCS(ID, TITLE, BODY)
// holds 100,000 rows of about 1 KB of words each (about 100 MB of text) from a
// seeded vocabulary with a long-tailed frequency, the full-text index of the
// core library's calls over it, and DOCS exported once with isql-fb.

#include "tests/ftsudr/FtsTestRoot.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace FtsBench {

inline constexpr int CorpusRows = 100000;
inline constexpr const char* IndexName = "IDX_DOCS";

class FtsCorpus
{
public:
    // Points the process at the build, lays out the root, fills the database
    // and defines the index with the core library's calls, without building
    // it; false with the reason on standard error.
    bool create();

    // FTS$REBUILD_INDEX of the index in a connection of this process; the seconds it took, or -1.
    double rebuildSeconds();
    // SELECT ID, TITLE, BODY FROM DOCS through isql-fb in list output, into exportedFile().
    bool exportDocs();
    QString exportedFile() const;

    // Words of the vocabulary, drawn as the rows draw them.
    QStringList sampleWords(int count, quint32 seed) const;

    FtsTestSupport::FtsTestRoot& root() { return testRoot; }
    QString database() const { return databasePath; }
    QString ftsDirectory() const { return ftsPath; }

private:
    bool fill();
    bool defineIndex();
    QString drawWord(quint32 draw) const;

    FtsTestSupport::FtsTestRoot testRoot;
    QString databasePath;
    QString ftsPath;
    QStringList vocabulary;
};

// Reads the list output of the export, where each column name is padded to
// 32 characters before its value, and calls onRecord with the ID, TITLE and
// BODY of each record. Inline: the harness times it.
template <class OnRecord> bool readExport(const QString& file, OnRecord onRecord)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    constexpr qsizetype valueColumn = 32;
    QString id;
    QString title;
    while (!input.atEnd()) {
        const QByteArray line = input.readLine();
        const QByteArray value = line.mid(valueColumn).trimmed();
        if (line.startsWith("ID "))
            id = QString::fromUtf8(value);
        else if (line.startsWith("TITLE "))
            title = QString::fromUtf8(value);
        else if (line.startsWith("BODY "))
            onRecord(id, title, QString::fromUtf8(value));
    }
    return true;
}

} // namespace FtsBench
