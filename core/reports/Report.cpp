#include "core/reports/Report.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/Acquisition.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {

QString row(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

// Hashes and file names in a fixed-pitch font, so that they read and copy exactly.
QString codeRow(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td><tt>%2</tt></td></tr>")
        .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

// The problems recorded by the packaging run beside the acquisition's sources.
QString packagingIssues(const QString& acquisitionFolder)
{
    QFile file(QDir(acquisitionFolder).filePath(ArchiveRecoveryReport::FileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray issues = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("issues")).toArray();
    if (issues.isEmpty())
        return {};
    QString html = QStringLiteral("<h3>Packaging problems</h3><table border=\"1\" cellpadding=\"3\">"
                                  "<tr><th>Stage</th><th>File</th><th>Reason</th><th>Action</th></tr>");
    for (const QJsonValue& value : issues) {
        const QJsonObject issue = value.toObject();
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(issue.value(QLatin1String("stage")).toString().toHtmlEscaped(),
                         issue.value(QLatin1String("sourcePath")).toString().toHtmlEscaped(),
                         issue.value(QLatin1String("reason")).toString().toHtmlEscaped(),
                         issue.value(QLatin1String("action")).toString().toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

} // namespace

Report::Report(Storage* storage, SessionInfo* session) : m_storage(storage), m_session(session) {}

void Report::CreateAcquisitionReport(const QString& path, Acquisition* acquisition, const QString& logo,
                                     const QString& title, const QString& subtitle)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        qCritical().noquote() << "Report::CreateAcquisitionReport needs a GUI application" << path;
        return;
    }
    if (!acquisition)
        return;

    QString html = QStringLiteral("<html><body>");
    if (!logo.isEmpty() && QFileInfo(logo).isFile())
        html += QStringLiteral("<p><img src=\"%1\" height=\"60\"></p>")
                    .arg(QUrl::fromLocalFile(logo).toString().toHtmlEscaped());
    html += QStringLiteral("<h1>%1</h1>")
                .arg((title.isEmpty() ? QStringLiteral("Acquisition Report") : title).toHtmlEscaped());
    if (!subtitle.isEmpty())
        html += QStringLiteral("<h2>%1</h2>").arg(subtitle.toHtmlEscaped());

    html += QStringLiteral("<table cellpadding=\"3\">");
    html += row(QStringLiteral("Case"), m_session ? m_session->caseId() : QString());
    html += row(QStringLiteral("Acquisition"), acquisition->uid());
    html += row(QStringLiteral("Name"), acquisition->name());
    html += row(QStringLiteral("Type"), acquisition->typeAsString());
    html += row(QStringLiteral("Investigator"), acquisition->investigator());
    html += row(QStringLiteral("Started (UTC)"), acquisition->startedAt().toUTC().toString(Qt::ISODateWithMs));
    html += row(QStringLiteral("Ended (UTC)"), acquisition->endedAt().toUTC().toString(Qt::ISODateWithMs));
    html += row(QStringLiteral("Comment"), acquisition->comment());
    html += QStringLiteral("</table>");

    if (const FileInfo* archive = acquisition->archive()) {
        html += QStringLiteral("<h3>Acquisition archive</h3><table cellpadding=\"3\">");
        html += codeRow(QStringLiteral("File"), archive->fileName());
        html += row(QStringLiteral("Size (bytes)"), QString::number(archive->size()));
        html += codeRow(QStringLiteral("MD5"), archive->hashInfo()->md5());
        html += codeRow(QStringLiteral("SHA2-256"), archive->hashInfo()->sha2_256());
        html += codeRow(QStringLiteral("SHA3-256"), archive->hashInfo()->sha3_256());
        html += QStringLiteral("</table>");
    }

    const QString warning = acquisition->Meta.value(QStringLiteral("PackagingWarning"));
    if (!warning.isEmpty())
        html += QStringLiteral("<h3>Packaging warning</h3><p>%1</p>").arg(warning.toHtmlEscaped());
    if (m_storage)
        html += packagingIssues(m_storage->AcquisitionDirecotry());

    const QList<QObject*> evidences = acquisition->evidences();
    html += QStringLiteral("<h3>Evidence (%1)</h3><ul>").arg(evidences.size());
    for (const QObject* evidence : evidences) {
        if (!evidence)
            continue;
        html += QStringLiteral("<li>%1 %2</li>")
                    .arg(evidence->property("uid").toString().toHtmlEscaped(),
                         evidence->property("url").toString().toHtmlEscaped());
    }
    html += QStringLiteral("</ul></body></html>");

    // Rendered in memory, then written through a checked file: the PDF writer
    // does not report a failed write.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title.isEmpty() ? QStringLiteral("Acquisition Report") : title);
        writer.setCreator(QStringLiteral("Quorvex"));
        QTextDocument document;
        // No ligatures: a hash like "...ffd2..." must not turn into other characters.
        QFont font = document.defaultFont();
        font.setStyleStrategy(QFont::PreferNoShaping);
        document.setDefaultFont(font);
        document.setHtml(html);
        document.print(&writer);
    }
    QString error;
    if (pdf.data().isEmpty() || !CheckedFileWriter::writeFile(path, pdf.data(), &error))
        qCritical().noquote() << "Report::CreateAcquisitionReport could not write" << path << error;
}
