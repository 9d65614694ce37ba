#pragma once

#include "core/integrity/IntegrityCheck.h"

#include <QString>
#include <QStringList>

// What the windows say of the findings of an integrity check, the check's
// dialog and the import's warnings alike, in the window's language (the
// translation context "IntegrityVerifier").
namespace IntegrityFindings {

// The text of an issue's code; "Archive could not be extracted" for one unknown.
QString issueText(const QString& code);
// One line per kept issue of the record (its text, what it names, then its
// digests, the row of the chain of custody, the authority or the detail on the
// lines below), and "Additional issues: %1" when more were found than kept.
QString details(const IntegrityCheck::Record& record);
// The detail of an issue on one line of the check's log: the row of the chain
// of custody that it names, after the digests of a mismatch; any other detail
// as the windows show it.
QString lineDetail(const QString& code, const QString& detail, const QStringList& values);
// Text on one line: line breaks and tabs as "\r", "\n" and "\t".
QString singleLine(QString text);

} // namespace IntegrityFindings
