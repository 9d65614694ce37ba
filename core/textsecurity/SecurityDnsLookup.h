#pragma once

#include "core/textsecurity/SecurityResult.h"
#include "velmo_lib_export.h"

#include <QList>
#include <QString>
#include <QStringList>

// Turns the answers of a forward DNS look-up into its result map: values
// trimmed and without duplicates (host names compared regardless of case and of
// one final dot), mail exchangers ordered by preference and name, and the report
// text the investigation dialog shows. Pure computation; any thread.
class VELMO_LIB_EXPORT SecurityDnsLookup
{
public:
    // The text of the report, looked up in the translation context
    // "SecurityDnsLookup". The catalogues carry no entries for it on purpose (the
    // function is not named tr, so lupdate leaves the texts out): they are shown
    // as written.
    static QString reportText(const char* source);

    SecurityDnsLookup() = delete;

    struct MailExchange
    {
        quint16 preference = 0;
        QString exchange;
    };

    // "valid" (some record remains), "result" (the report), "error", "query",
    // "reverse" (false), "source", "addresses", "aRecords", "aaaaRecords",
    // "mxRecords" (maps of "preference" and "exchange"), "nsRecords", "warnings"
    // and "partial" (valid with warnings).
    static SecurityResultMap buildForwardResult(const QString& query, const QStringList& aRecords,
                                                const QStringList& aaaaRecords,
                                                const QList<MailExchange>& mailExchanges, const QStringList& nsRecords,
                                                const QStringList& warnings);
};
