#pragma once

#include "browser/review/AcquisitionTimelineModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The row sources of the acquisition timeline, read through SQLite's own
// interface with prepared statements and typed columns: each file on a
// connection of its own, read-only and query-only, checked with quick_check and
// then for the kind of file its source expects before a row is read. Every
// function is safe to run on a worker thread, one file per thread.
namespace AcquisitionTimelineReader {

using SummaryRow = AcquisitionTimelineModel::SummaryRow;

struct SourceRead
{
    // The rows in parts, each in the order of the file; a large file is read in
    // several parts side by side.
    std::vector<QList<SummaryRow>> parts;
    QString error; // empty on success
    qsizetype count() const
    {
        qsizetype rows = 0;
        for (const QList<SummaryRow>& part : parts)
            rows += part.size();
        return rows;
    }
};

SourceRead readEvidence(const QString& path);
SourceRead readCookies(const QString& path);
SourceRead readCertificates(const QString& path);

} // namespace AcquisitionTimelineReader
