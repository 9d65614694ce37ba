#pragma once

#include "core/records/Enums.h"
#include "core/reports/ReportCustomization.h"
#include "velmo_lib_export.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <optional>

class Acquisition;
class Case;
class Evidence;
class FileInfo;
class KnownDigests;
class QPainter;
class ReportPdfWriter;
class QTextCursor;
class QTextDocument;
class QTextFrame;
class SessionInfo;
class Storage;

// What a caller knows of an evidence instead of the acquisition database.
struct EvidenceReportContext
{
    QString evidenceId;
    QString title;
    QString url;
    QString userAgent;
    QImage previewImage;
};

// Draws one PDF report of the system with a painter: its page header and footer,
// table rows and repeated list headers. A caller constructs one object for one
// report, calls one entry point and destroys it. Painting needs a GUI application
// object (fonts) and the thread that called the entry point.
class VELMO_LIB_EXPORT Report
{
    Q_DECLARE_TR_FUNCTIONS(Report)

public:
    // (label, value) rows of a social metadata record.
    using Rows = QList<QPair<QString, QString>>;

    // Key of the service settings file (see ServiceSettings) that bounds one
    // request to the cloud report service, in milliseconds; 120000 without it.
    static constexpr const char* CloudReportDeadlineSetting = "cloudReportDeadlineMs";
    static constexpr int CloudReportDefaultDeadlineMs = 120000;

    // The evidence owner that the report data name for every evidence.
    static constexpr const char* EvidenceOwnerRedacted = "Redacted";

    // The "Email server" of a mail acquisition's report: its address, port and
    // protocol, "127.0.0.1:993 (IMAP over TLS)".
    static QString mailServerText(const Acquisition& acquisition);

    static constexpr double _tableHeadWidth = 2.0;
    static constexpr double _tableHeadWidth4 = 4.0;

    Report(Storage* storage, SessionInfo* session);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Writes the acquisition report as a PDF at path, in two passes so that every
    // footer shows the true page total. Logo (Base64 image text), title and
    // subtitle customise every page header. True when the PDF was completed and
    // written; otherwise false, the reason logged with "Report: ", and no file at
    // the path.
    bool CreateAcquisitionReport(const QString& path, Acquisition* acquisition, const QString& logo,
                                 const QString& title, const QString& subtitle);
    // The digests known of the acquisition's files, which its video rows take;
    // none: each file is read.
    void setKnownDigests(KnownDigests* known) { m_known = known; }

    // The report data of one evidence for the cloud report service and the
    // local evidence report: session ids, times, type, description and package.
    QJsonObject buildEvidenceReportData(const Enums::EvidenceType& type, FileInfo* package,
                                        const bool& saveInCloud) const;
    // The description of an evidence of the type, with the session's screen
    // capture when it names one: in English for the report data, in the
    // interface language when shown.
    static QString evidenceDescription(Enums::EvidenceType type, const SessionInfo* session, bool shown);
    // Asks the cloud report service at address for the report of the data and
    // keeps the answer at reportPath only when it is a PDF (status 200, body
    // starting with "%PDF-"); otherwise nothing is left there and the reason is
    // logged and returned (empty when the report was kept). The data is written
    // to dataPath in every case.
    QString generateInCloud(const QString& reportPath, const QString& dataPath, const QString& address,
                            const QByteArray& reportData);
    // The evidence report of the cloud report service for the data of the
    // package, with the investigator's comment; why no report was kept, empty
    // when it was (generateInCloud).
    QString CreateCloudEvidenceReport(const QString& reportPath, const QString& dataPath,
                                      const Enums::EvidenceType& type, const QString& text, FileInfo* package,
                                      const bool& saveInCloud, const QString& comment);
    void CreateCloudEvidenceReport(const QString& reportPath, const QString& dataPath, const Enums::EvidenceType& type,
                                   const QString& text, FileInfo* package, const bool& saveInCloud);
    void CreateEvidenceReport(const QString& reportPath, const QString& dataPath, const Enums::EvidenceType& type,
                              const QString& text, FileInfo* package, const bool& saveInCloud);
    // The report data of a closed case and its packages, sent to the case report
    // address; why no report was kept, empty when it was. The case's files and
    // the removals of case files come as the case manager describes them
    // ("caseFiles", "removedCaseFiles").
    QString CreateCaseReport(const QString& reportPath, const QString& dataPath, Case* closedCase,
                             const QJsonArray& caseFiles = {}, const QJsonArray& removedCaseFiles = {});
    // The case report data alone.
    QJsonObject buildCaseReportData(Case* closedCase, const QJsonArray& caseFiles = {},
                                    const QJsonArray& removedCaseFiles = {}) const;

    // The evidence report drawn on this machine: a PDF and the report data as
    // JSON, both written only when both could be made. The text argument is not read.
    bool CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                   const QString& text, FileInfo* package, const bool& saveInCloud,
                                   const QJsonArray& socialRecords, const std::optional<QString>& commentOverride,
                                   const ReportCustomization& customization,
                                   const std::optional<QString>& investigatorOverride);
    bool CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                   const QString& text, FileInfo* package, const bool& saveInCloud,
                                   const QJsonArray& socialRecords, const std::optional<QString>& commentOverride,
                                   const ReportCustomization& customization);
    bool CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                   const QString& text, FileInfo* package, const bool& saveInCloud,
                                   const QJsonArray& socialRecords, const std::optional<QString>& commentOverride);
    bool CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                   const QString& text, FileInfo* package, const bool& saveInCloud,
                                   const QJsonArray& socialRecords);
    bool CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                   const QString& text, FileInfo* package, const bool& saveInCloud);
    bool CreateLocalEvidenceReport(const QString& pdfPath, const QString& jsonPath, const Enums::EvidenceType& type,
                                   const QString& text, FileInfo* package, const bool& saveInCloud,
                                   const QJsonArray& socialRecords, const std::optional<QString>& commentOverride,
                                   const ReportCustomization& customization,
                                   const std::optional<QString>& investigatorOverride,
                                   const EvidenceReportContext& context);

    // One-page sample of a report category (0 acquisition, 1 evidence) with the
    // header customisation; false (and no file) for another category, an empty
    // path or a failure.
    bool CreateCustomizationSampleReport(const QString& path, int category, const ReportCustomization& customization);
    // The acquisition sample with a header switched on; the result is not passed on.
    void CreateSampleReport(const QString& path, const QString& logo, const QString& title, const QString& subtitle);

    // The display rows of one social metadata record; needs no report object.
    static Rows socialMetadataRows(const QJsonObject& record);

    // Drawing primitives shared by the painter-drawn reports.
    void ChageSize(const int& size);
    void ChageSize(const int& size, const QFont& font);
    void PrintHead(const QString& reportTitle, const QString& defaultHeaderTitle, const bool& newPage,
                   const QString& logo, const QString& title, const QString& subtitle);
    void PrintHeadWithFooter(const QString& reportTitle, const QString& defaultHeaderTitle, bool newPage,
                             const QString& logo, const QString& title, const QString& subtitle,
                             const QString& footerText);
    void WriteLine(const QString& label, const bool& boxed, const bool& twoColumns, const QString& value,
                   const double& ratio, const int& flags, const bool& bold);
    void WriteLine(const QString& first, const QString& second, const QString& third, const double& width1,
                   const double& width2, const double& width3, const bool& fill, const int& flags, const bool& bold,
                   const int& size);
    void WriteLine(const QString& first, const QString& second, const QString& third, const QString& fourth,
                   const double& width1, const double& width2, const double& width3, const double& width4,
                   const bool& fill, const int& flags, const bool& bold);
    void AddPageRepetitive(const QString& title, const QString& heading1, const QString& heading2,
                           const QString& heading3);
    void AddPageRepetitive(const QString& title, const QString& heading1, const QString& heading2,
                           const QString& heading3, const QString& heading4);

    // The frame that reserves the page header's place in a text-document report.
    static QTextFrame* insertLocalEvidenceHeader(QTextDocument& document, QTextCursor& cursor);

private:
    // The title a viewer shows for a report: its own title and the id it is of.
    static QString documentTitle(const QString& title, const QString& id);
    bool CreateLocalEvidenceReportInternal(const QString& pdfPath, const QString& jsonPath,
                                           const Enums::EvidenceType& type, FileInfo* package, const bool& saveInCloud,
                                           const QJsonArray& socialRecords,
                                           const std::optional<QString>& commentOverride,
                                           const ReportCustomization& customization,
                                           const std::optional<QString>& investigatorOverride,
                                           const EvidenceReportContext* context);
    // One framed row; a size of -1 keeps the current font size. The text of the
    // column oneLine stays on one line, in a smaller type where the row's is too
    // wide for it, and the row is as high as its tallest cell.
    void writeRow(const QStringList& texts, const QList<double>& widths, bool fill, int flags, bool bold, int size,
                  int oneLine = -1);
    // What every page header of one acquisition report pass repeats.
    struct PassContext
    {
        Acquisition* acquisition = nullptr;
        QString reportTitle;
        QString appName;
        QString logo;
        QString title;
        QString subtitle;
    };

    bool CreateAcquisitionReportInternal(const QString& path, Acquisition* acquisition, const QString& logo,
                                         const QString& title, const QString& subtitle, QByteArray* pdf);
    int pageWidth() const;
    int pageHeight() const;
    double fontHeight() const;
    // Whether the report is drawn right to left: its columns mirrored on the page.
    bool rightToLeft() const;
    // The rectangle laid out from the left, where the report's direction places it.
    QRectF placed(const QRectF& rect) const;
    // A value isolated in its own direction when the report runs right to left,
    // noted among the values drawn.
    QString valueText(const QString& value);
    // The width of a list's number column of the share of the page, at least its title's.
    double numberColumnWidth(double share) const;
    void printPassHead(bool newPage);
    // Row styles of the acquisition report.
    void writeHeading(const QString& text);
    void writeLabelRow(const QString& label, const QString& value, int flags = 0x2000);
    void writeSentence(const QString& text);
    void writeFullWidthLine(const QString& text);
    void writeOptionRow(const QString& label, const QString& value);
    void writeSummarySections();
    // The warnings and failures of the session, one row each, from a page of their own.
    void writeSessionProblems();
    // A row of the warnings, its values wider than the row each whole on a line of its own.
    void writeWarningLine(const QString& text);
    double warningLineHeight(const QString& text);
    double warningTextWidth() const;
    void writeOptions();
    void writeNetworkEnvironment();
    void writeVideoRecording();
    void writeEvidenceList();
    void writeListHeader();
    // A mail evidence's subject, server id and date, and sender, each labelled
    // in the report's language.
    void writeMailLines(const Evidence* evidence);
    void writePreview(const QString& evidenceId);
    void writeDownloadTable(const QString& evidenceId, int number);
    void writeVideoEntry(QObject* evidence, int number, int count, int& counter);
    QString evidenceComment(const QString& evidenceId) const;

    QImage m_appLogo;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    int m_margin = 500;
    int m_bodyTop = 1800;
    int m_cellPadding = 100;
    int m_lineGap = 50;
    int m_paragraphGap = 100;
    QColor m_headingColor{255, 192, 0};
    QColor m_darkFillColor{0, 32, 96};
    QColor m_fillColor;
    QFont m_font;
    QFont m_boldFont;
    QSharedPointer<QPainter> m_painter;
    double m_y = 0;
    QSharedPointer<ReportPdfWriter> m_writer;
    Storage* m_storage;
    SessionInfo* m_session;
    int m_pageNumber = 1;
    int m_pageTotal = 0;
    PassContext m_pass;
    // The values a pass drew, by which the text layer reads its isolated values
    // and keeps its marks out of them.
    QStringList m_drawnValues;
    // Size and SHA-256 of each session video file, hashed once per report.
    QHash<QString, QPair<qint64, QString>> m_videoHashes;
    KnownDigests* m_known = nullptr;
};
