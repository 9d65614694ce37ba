#pragma once

#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// Blockchain time stamp of one file's summary document. Every FileInfo owns one.
class VELMO_LIB_EXPORT BlockChain : public QObject
{
    Q_OBJECT

public:
    static const QString RawFileSuffix; // "-summary-json-timestamp.json"

    explicit BlockChain(QObject* parent = nullptr);

    // Loads the time-stamp result kept beside a summary (base path followed by
    // RawFileSuffix) when that file exists; otherwise the object stays empty.
    void fromRawFile(const QString& basePath);

    bool isTransactionDone() const { return m_transactionDone; }
    // The stored time-stamp result as read; empty when there is none.
    QJsonObject rawResult() const { return m_rawResult; }

private:
    bool m_transactionDone = false;
    QJsonObject m_rawResult;
};
