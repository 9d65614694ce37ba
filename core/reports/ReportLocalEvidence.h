#pragma once

#include "core/reports/ReportCustomization.h"
#include "velmo_lib_export.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

class QPainter;
class QSqlQuery;
class QTextFrame;
class SessionInfo;

// Helpers of the evidence report that is laid out as a text document.

// The last component of the path; empty when it is ".", ".." or holds ":".
VELMO_LIB_EXPORT QString localEvidenceFileName(QString path);
// The reference without its leading "/" when it names a file below
// "Evidences/<evidence id>/" (id without regard to case); else empty.
VELMO_LIB_EXPORT QString localEvidenceReference(QString reference, const QString& evidenceId);
// The canonical form of a path that may not exist yet.
VELMO_LIB_EXPORT QString canonicalReportPath(const QString& path);
// Inserts the value under the key only when it is not empty.
VELMO_LIB_EXPORT void insertNonEmpty(QJsonObject& object, const QString& key, const QString& value);
// Binds the session's evidence, acquisition and case ids as the next positional values.
VELMO_LIB_EXPORT void bindSnapshotScope(QSqlQuery& query, const SessionInfo* session);

// The text document of one evidence report: section tables, rows and pages.
class VELMO_LIB_EXPORT LocalEvidenceDocument
{
public:
    using Rows = QList<QPair<QString, QString>>;

    static const QString PreviewResourceName; // "local-evidence-report-preview"

    LocalEvidenceDocument();
    LocalEvidenceDocument(const LocalEvidenceDocument&) = delete;
    LocalEvidenceDocument& operator=(const LocalEvidenceDocument&) = delete;

    QTextDocument document;
    QTextCursor cursor;
    QTextCharFormat baseFormat;
    // The frame that reserves the page header's place; set by insertHeader.
    QTextFrame* headerFrame = nullptr;
    ReportCustomization customization;
    QImage appLogo;
    // The rows the row builders append to, and the object appendReportDataRow reads.
    Rows rows;
    QJsonObject reportData;
    // "URL", or "Device ID" for a device evidence.
    QString addressLabel = QStringLiteral("URL");
    // Right to left puts the labels right of their values, the header mirrored.
    Qt::LayoutDirection direction = Qt::LeftToRight;

    void insertHeader();
    void appendSectionTable(const QString& title, const Rows& tableRows, const QString& note, const QImage& image);
    void appendDataRow(const QString& label, const QJsonObject& object, const QString& key);
    void appendReportDataRow(const QString& label, const QString& key);
    // The labels of a page's rows: each whole, so that a language words the
    // label of one side of the split view as it words a label.
    struct PageLabels
    {
        QString title;
        QString address;
        QString userAgent;
    };
    void appendBrowserSideRows(const QJsonObject& side, const PageLabels& labels);
    // A mail's recorded texts name their own fields in English ("Email Server
    // ID: 4711 Email Timestamp: ...", "Sender: ...", "Email Subject: ..."):
    // one row per field, named in the report's language.
    void appendMailRows(const QJsonObject& mail);
    // Paints one page of the laid-out document, with the page header on the first.
    void paintLocalEvidencePage(QPainter& painter, int pageIndex);
};
