#pragma once

#include "core/textsecurity/SecurityDnsLookup.h"
#include "velmo_lib_export.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDnsLookup>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

// One DNS record query (A, AAAA, MX or NS) through the system resolver, run on
// a worker thread; finished() comes back on the object's thread.
//
// In place of QDnsLookup, which on Qt 6.4 with glibc reports an answer that
// holds no records of the type and a name server that never answers alike
// ("Invalid reply received"): a host without NS or MX records would show as a
// failed look-up. Here an empty answer is no error, a missing name is
// NotFoundError, a server failure, a refusal and a silent server are errors of
// their own. The answer is read with libresolv's message parser.
class VELMO_LIB_EXPORT SecurityRecordQuery : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        QDnsLookup::Error error = QDnsLookup::NoError;
        QString errorString;
        QStringList addresses;                            // A, AAAA
        QList<SecurityDnsLookup::MailExchange> exchanges; // MX
        QStringList names;                                // NS
    };

    SecurityRecordQuery(QDnsLookup::Type type, const QString& name, QObject* parent = nullptr);

    QDnsLookup::Type type() const { return m_type; }
    QString name() const { return m_name; }
    const Answer& answer() const { return m_answer; }
    QDnsLookup::Error error() const { return m_answer.error; }
    QString errorString() const { return m_answer.errorString; }

    void lookup();
    // Drops the answer to come and finishes at once with OperationCancelledError.
    void abort();

    // Reads a whole reply to a query of type: its answer records of that type,
    // or the error its header carries.
    static Answer readReply(const QByteArray& reply, QDnsLookup::Type type);

signals:
    void finished();

private:
    QDnsLookup::Type m_type;
    QString m_name;
    Answer m_answer;
    QFutureWatcher<Answer> m_watcher;
    bool m_finished = false;
};
