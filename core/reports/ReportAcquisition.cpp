// The acquisition report: summary, package hashes, options, network environment
// and the session video recording; the evidence list follows in its own file.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/db/TableAcquisitionMeta.h"
#include "core/records/Acquisition.h"
#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/RecordTextTable.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/reports/Report.h"
#include "core/reports/ReportPainting.h"
#include "core/reports/ReportPdfWriter.h"
#include "core/reports/ReportTextLayer.h"
#include "core/reports/ReportWrapping.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>

#include <functional>

namespace {

QString reportEnabled(bool value)
{
    return value ? Report::tr("Enabled") : Report::tr("Disabled");
}

// Decimal milliseconds since the epoch; absent or not a number reads as 0.
QDateTime reportMetaTime(const QString& text)
{
    // An empty or malformed text leaves ok false, so a missing time becomes the epoch itself, a
    // valid date, and the formatters never receive an invalid QDateTime from here. The text "1500"
    // gives 1.5 seconds after the epoch.
    bool ok = false;
    const qint64 milliseconds = text.toLongLong(&ok);
    return QDateTime::fromMSecsSinceEpoch(ok ? milliseconds : 0, Qt::UTC);
}

// Whether the acquisition's PCAP holds traffic: a capture that was on, and a
// file of it that the archive holds with its digest.
bool reportCaptureHoldsTraffic(const Acquisition* acquisition)
{
    const auto meta = [acquisition](QLatin1StringView key) { return acquisition->Meta.value(key); };
    // The size must convert to a number above 0: an absent or non-numeric size converts to 0 and
    // counts as no traffic. A size of "2048" without a digest also gives false, because the digest
    // is what shows that the file was packed.
    return acquisition->doNetworkTraffic() && meta(QLatin1StringView("PCAPFilesize")).toLongLong() > 0 &&
           !meta(QLatin1StringView("PCAPSha2_256")).isEmpty();
}

// Whether the archive holds a capture file of the acquisition: its digest is
// recorded only for a packed file.
bool reportCaptureFileSaved(const Acquisition* acquisition)
{
    // The size is left out of this test on purpose of the callers: a packed capture file of 0
    // bytes is saved here but holds no traffic for reportCaptureHoldsTraffic.
    // reportCaptureSentence needs both answers to tell an empty file from a missing one.
    return acquisition->doNetworkTraffic() && !acquisition->Meta.value(QLatin1StringView("PCAPSha2_256")).isEmpty();
}

// The PCAP section's first sentence: it says the traffic was saved only when
// the capture ran to the end and its file holds it, and speaks of the file's
// contents only where there is a file.
QString reportCaptureSentence(const Acquisition* acquisition, const std::function<QString(const QString&)>& value)
{
    // This test has to come first, since both capture helpers also answer false for a disabled
    // capture, and the sentences below would then report a failed capture instead of one that was
    // switched off.
    if (!acquisition->doNetworkTraffic())
        return Report::tr("Network traffic for this acquisition was disabled.");
    // The converter comes from the caller because this free function has no Report at hand;
    // writeNetworkEnvironment passes valueText. An empty result is read as "the capture did not
    // fail", so the converter has to leave an empty time empty.
    const QString failed = value(acquisition->captureFailureTime());
    const bool empty = !reportCaptureHoldsTraffic(acquisition);
    const bool saved = reportCaptureFileSaved(acquisition);
    if (failed.isEmpty() && !empty)
        return Report::tr("The network traffic of the entire acquisition session has been saved and the resulting "
                          "Network PCAP File was saved with the following specifications.");
    // The program's sentence in the report's language, tshark's own words as they came.
    const QString reason = value(RecordTexts::shown(acquisition->captureFailureReason()));
    // From here on the capture failed, holds no traffic, or both. Without a failure time it must
    // therefore be the traffic that is missing, and saved decides whether the sentence may mention
    // a file at all.
    if (failed.isEmpty())
        return saved ? Report::tr("The network traffic of the acquisition session was not captured: the Network "
                                  "PCAP File holds no traffic.")
                     : Report::tr("The network traffic of the acquisition session was not captured.");
    // The two-argument arg fills both places in one pass, so a "%1" or "%2" inside the recorded
    // reason is printed as it stands. Chained arg calls would replace it.
    if (empty)
        return saved ? Report::tr("The network traffic of the acquisition session was not captured: the capture "
                                  "failed at %1 (%2), and the Network PCAP File holds no traffic.")
                           .arg(failed, reason)
                     : Report::tr("The network traffic of the acquisition session was not captured: the capture "
                                  "failed at %1 (%2).")
                           .arg(failed, reason);
    // What remains is a capture with a failure time and with traffic: a partial file, described as
    // valid up to the time of the failure.
    return Report::tr("The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting "
                      "Network PCAP File holds only the traffic until then and was saved with the following "
                      "specifications.")
        .arg(failed, reason);
}

// The sentence before the SSL keys' rows: keys that decrypt the PCAP's traffic
// only where it holds some, saved only where their file is packed, and logged
// only where that file holds any (its digest is not the one of no bytes: no
// HTTPS connection of the session completed a handshake).
QString reportKeysSentence(const Acquisition* acquisition)
{
    // An empty digest means that no key file was recorded, which is a different statement from a
    // key file without content. The checks below run from the strongest statement to the weakest,
    // and the first that applies wins.
    const QString digest = acquisition->Meta.value(TableAcquisitionMeta().SSLKeysFileSha2_256);
    if (digest.isEmpty())
        return Report::tr("No SSL keys have been saved from the web browser profile.");
    // The digest of zero bytes is computed once and kept for later calls. toHex gives lowercase
    // letters, so the comparison below ignores case to match a digest recorded in capitals as
    // well.
    static const QString noBytes =
        QString::fromLatin1(QCryptographicHash::hash({}, QCryptographicHash::Sha256).toHex());
    if (digest.compare(noBytes, Qt::CaseInsensitive) == 0)
        return Report::tr("The web browser logged no SSL keys during the session: the below file, saved from the web "
                          "browser profile, is empty.");
    // The keys exist at this point, but a sentence that promises decryption would be wrong without
    // captured traffic, so this case needs its own wording.
    if (!reportCaptureHoldsTraffic(acquisition))
        return Report::tr("The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web "
                          "browser logged during the session, have been saved from the web browser profile.");
    return Report::tr("In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the "
                      "below SSL keys have been saved from the web browser profile.");
}

// The problems the packaging run recorded beside the acquisition's sources,
// each recorded text as shown gives it.
QStringList reportPackagingProblems(const QString& acquisitionFolder,
                                    const std::function<QString(const QString&)>& shown)
{
    // A folder without this file, or a file that cannot be opened, gives an empty list: the caller
    // then prints the packaging warning without details.
    QFile file(QDir(acquisitionFolder).filePath(ArchiveRecoveryReport::FileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // Malformed JSON needs no check of its own. fromJson then returns a null document, whose
    // object is empty and whose "issues" value converts to an empty array, so the loop does not
    // run.
    const QJsonArray issues = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("issues")).toArray();
    for (const QJsonValue& value : issues) {
        const QJsonObject issue = value.toObject();
        // The four values go in with one arg call, so a source path that contains "%3" is not
        // taken for a placeholder. A field missing from an issue is passed on as an empty string,
        // and the line is still listed.
        lines << Report::tr("Packaging warning: %1 %2: %3 (%4)")
                     .arg(shown(issue.value(QLatin1String("stage")).toString()),
                          shown(issue.value(QLatin1String("sourcePath")).toString()),
                          shown(issue.value(QLatin1String("reason")).toString()),
                          shown(issue.value(QLatin1String("action")).toString()));
    }
    return lines;
}

} // namespace

// Draws the whole report twice into memory and writes the second result to path. The first pass
// finds out how many pages there are, the second draws with that total known. After that the text
// layer is rewritten and the bytes are saved. The result is true only when the file was written;
// the reasons for a failure go to the log.
bool Report::CreateAcquisitionReport(const QString& path, Acquisition* acquisition, const QString& logo,
                                     const QString& title, const QString& subtitle)
{
    // The earlier report goes first, so that a run that fails later cannot leave an old report in
    // the place of the new one. If it cannot be removed, nothing is drawn.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        qWarning().noquote() << "Report: cannot remove the previous acquisition report" << path;
        return false;
    }
    // Fonts and text painting need a QGuiApplication. The cast gives null both for a plain
    // QCoreApplication and when there is no application object, so a console process ends here
    // instead of failing inside the painter.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        qCritical().noquote() << "Report: the acquisition report needs a GUI application" << path;
        return false;
    }
    if (!acquisition) {
        qWarning().noquote() << "Report: no acquisition for the report" << path;
        return false;
    }

    // The direction is read once and used for both passes and for the text layer, so a change of
    // the application's layout direction in between cannot mix two layouts in one report.
    m_direction = QGuiApplication::layoutDirection();
    // The members are replaced by fonts without ligatures for the time of both passes. The
    // originals are put back before the result is tested, so a failed pass restores them too; a
    // new return between the two places would have to do the same.
    const QFont regular = m_font;
    const QFont bold = m_boldFont;
    m_font = reportFontWithoutLigatures(m_font);
    m_boldFont = reportFontWithoutLigatures(m_boldFont);
    // The cache of video hashes is emptied here and not at the start of a pass. The second pass
    // thus reuses what the first one read, which saves hashing large files twice and makes both
    // passes print the same size and digest.
    m_videoHashes.clear();
    // A total of 0 stands for "not known yet" during the first pass.
    m_pageTotal = 0;
    QByteArray pdf;
    bool complete = CreateAcquisitionReportInternal(path, acquisition, logo, title, subtitle, &pdf);
    if (complete) {
        // The page number that the first pass ended on is the total for the second: a pass that
        // ends on page 7 gives "7". This holds only while both passes break their pages alike, so
        // a section must not write more or fewer lines depending on the pass or on m_pageTotal.
        m_pageTotal = m_pageNumber;
        complete = CreateAcquisitionReportInternal(path, acquisition, logo, title, subtitle, &pdf);
    }
    m_font = regular;
    m_boldFont = bold;
    if (!complete)
        return false;
    // The text layer names joined letters and ligatures by their ordinary letters;
    // a PDF it cannot read stays as drawn, its text layer in presentation forms.
    QString layerError;
    // The drawn values and the writer's clusters come from the last pass, the one that produced
    // these bytes; each pass starts them afresh. A failure here costs the report nothing but the
    // better text layer, so it is logged and the file is still written.
    if (!ReportTextLayer::rewrite(pdf, &layerError, m_direction, m_drawnValues, m_writer->clusters()))
        qWarning().noquote() << "Report: the text layer keeps its presentation forms" << path << layerError;

    // Written through a checked file: the PDF writer does not report a failed write.
    QString error;
    if (!CheckedFileWriter::writeFile(path, pdf, &error)) {
        qWarning().noquote() << "Report: cannot write the acquisition report" << path << error;
        // Whatever a failed write left at the path is removed, so that a report file there is a
        // complete one.
        QFile::remove(path);
        return false;
    }
    return true;
}

// Runs one pass: a fresh writer, painter and PassContext, then the sections in their printed
// order. The caller runs it twice with the same arguments, so everything a pass counts or collects
// has to be reset here. False means that pdf must not be used.
bool Report::CreateAcquisitionReportInternal(const QString& path, Acquisition* acquisition, const QString& logo,
                                             const QString& title, const QString& subtitle, QByteArray* pdf)
{
    // The second pass receives the same byte array, still filled with the first pass's document.
    // The buffer is local, and the painter's end below completes the document while it still
    // exists.
    pdf->clear();
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    // The old painter has to go before m_writer is replaced: a QPainter must not outlive the
    // device it paints on, and the assignment may destroy the previous writer.
    m_painter.reset();
    m_writer = QSharedPointer<ReportPdfWriter>::create(&buffer);
    // The writer gets no margins of its own because the layout code subtracts m_margin from the
    // page size itself, as writeOptionRow shows. Margins in both places would shrink the text area
    // twice.
    if (!m_writer->setPageSize(QPageSize(QPageSize::A4)) || !m_writer->setPageMargins(QMarginsF(0, 0, 0, 0))) {
        qWarning().noquote() << "Report: the PDF writer refused the A4 page size" << path;
        return false;
    }
    // Page number and drawn values start over in each pass. Carried over from the first, the
    // number would run past the total, and the text layer would be given values of a document that
    // was thrown away.
    m_pageNumber = 1;
    m_drawnValues.clear();
    // The context keeps what the page head needs, so that a section can start a new page at any
    // point through printPassHead without having these values handed down to it.
    m_pass = PassContext();
    m_pass.acquisition = acquisition;
    m_pass.reportTitle = tr("Acquisition Report");
    m_pass.appName = acquisition->Meta.value(TableAcquisitionMeta().AppName);
    m_pass.logo = logo;
    m_pass.title = title;
    m_pass.subtitle = subtitle;
    // The session's acquisition ID is preferred, and the record's own uid is used for the document
    // title when the report was made without a session.
    m_writer->setTitle(documentTitle(m_pass.reportTitle, m_session ? m_session->acquisitionId() : acquisition->uid()));
    m_writer->setCreator(QStringLiteral("Quorvex"));
    m_painter = QSharedPointer<QPainter>::create();
    if (!m_painter->begin(m_writer.data())) {
        qWarning().noquote() << "Report: cannot begin painting the acquisition report" << path;
        return false;
    }
    m_painter->setLayoutDirection(m_direction);

    // The order matters beyond the look of the report: the sections share the painter and the
    // vertical position m_y, and writeSummarySections must run first because it prints the head of
    // the page that is already open. writeVideoRecording prints no head at its start and continues
    // on the page that writeNetworkEnvironment began.
    writeSummarySections();
    writeSessionProblems();
    writeOptions();
    writeNetworkEnvironment();
    writeVideoRecording();
    writeEvidenceList();

    // The PDF is completed only when painting ends, so the byte array must not be read before this
    // call.
    if (!m_painter->end()) {
        qWarning().noquote() << "Report: cannot complete the acquisition report" << path;
        return false;
    }
    return !pdf->isEmpty();
}

// Prints the page head from the values stored in m_pass. Pass false for the first page, which the
// painter opened when it began, and true to start a further page; true at the start would leave an
// empty page in front.
void Report::printPassHead(bool newPage)
{
    PrintHead(m_pass.reportTitle, m_pass.appName, newPage, m_pass.logo, m_pass.title, m_pass.subtitle);
}

// Leaves the painter at size 14 and in the heading colour. Nothing is restored, because the row
// and sentence writers below set their own size and pen first; code that draws directly after a
// heading has to do so too.
void Report::writeHeading(const QString& text)
{
    ChageSize(14);
    m_painter->setPen(m_headingColor);
    WriteLine(text, true, false, QString(), _tableHeadWidth, Qt::TextWrapAnywhere, false);
}

// Writes a label with its value beside it. An empty value still gives a row, which callers rely on
// to show that something was not recorded. The flags choose the wrapping: the TShark version and
// the video digests ask for breaks between words.
void Report::writeLabelRow(const QString& label, const QString& value, int flags)
{
    ChageSize(12);
    m_painter->setPen(Qt::black);
    WriteLine(label, false, true, value, _tableHeadWidth4, flags, false);
}

// Meant for prose over the full width, which breaks between words. Text that may hold long runs
// without a space, such as a file path, belongs in writeFullWidthLine.
void Report::writeSentence(const QString& text)
{
    ChageSize(12);
    m_painter->setPen(Qt::black);
    WriteLine(text, false, true, QString(), 1.0, Qt::TextWordWrap, false);
}

// Breaks at any character, so a long path without spaces wraps inside the page width instead of
// running over its edge.
void Report::writeFullWidthLine(const QString& text)
{
    ChageSize(12);
    m_painter->setPen(Qt::black);
    WriteLine(text, false, true, QString(), 1.0, Qt::TextWrapAnywhere, false);
}

// Measures the row before it is drawn. If it does not fit on the rest of the page, a new page is
// started with the section heading repeated, so that the row stands whole below a heading.
void Report::writeOptionRow(const QString& label, const QString& value)
{
    ChageSize(12);
    m_painter->setPen(Qt::black);
    // The width of one of two equal columns between the margins, less the padding on both sides
    // and one unit. With a page of 1000, a margin of 50 and a padding of 5 it is 900 / 2 - 10 - 1
    // = 439.
    const double column = (pageWidth() - 2 * m_margin) / 2.0 - 2 * m_cellPadding - 1;
    // The metrics take the painter's current font, so the size has to be set before this line.
    // Passing the device gives heights in the resolution of the PDF page rather than of the
    // screen.
    const QFontMetricsF metrics(m_painter->font(), m_painter->device());
    // The width is kept at 1 or more, so a very narrow page cannot give an empty or negative
    // rectangle. The height of 1e9 is as good as unlimited and lets the text take the lines it
    // needs.
    const QRectF room(0, 0, std::max(column, 1.0), 1e9);
    const auto height = [&](const QString& text) {
        return metrics.boundingRect(room, Qt::TextWrapAnywhere, reportBreakText(metrics, room.width(), text)).height();
    };
    // The taller cell decides: a label of one line of 20 beside a value of three lines needs 60.
    const double tallest = std::max(height(label), height(value));
    // With a page height of 1400 and a margin of 50 the limit is 1300. A row of 60 at position
    // 1250 with a gap of 5 would end at 1315, so it moves to the next page.
    if (m_y + tallest + m_lineGap > pageHeight() - 2 * m_margin) {
        printPassHead(true);
        writeHeading(tr("ACQUISITION OPTIONS"));
        // writeHeading has just set size 14 and the heading colour, so the row's own size and pen
        // are set again before it is drawn.
        ChageSize(12);
        m_painter->setPen(Qt::black);
    }
    WriteLine(label, false, true, value, _tableHeadWidth, Qt::TextWrapAnywhere, false);
}

QString Report::mailServerText(const Acquisition& acquisition)
{
    // "127.0.0.1:993 (IMAP over TLS)", an IPv6 address in brackets; the host
    // alone where the acquisition names no port or protocol.
    const QString host = acquisition.mailServer();
    // Port and protocol are shown together or not at all: if the port is 0 or negative, or the
    // protocol is empty, the host is returned as it is.
    if (acquisition.mailPort() <= 0 || acquisition.mailType().isEmpty())
        return host;
    // Neither a host name nor an IPv4 address contains a colon, so one marks an IPv6 address.
    // "::1" with port 993 becomes "[::1]:993"; without the brackets the port would look like one
    // more group of the address.
    const QString address = (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host) +
                            QLatin1Char(':') + QString::number(acquisition.mailPort());
    //: %1 is the server's address and port, %2 the protocol ("IMAP", "POP3").
    return tr("%1 (%2 over TLS)").arg(address, acquisition.mailType());
}

// Prints the first page's head, the parent case, the summary and the package details. Values that
// are not available leave their row blank instead of dropping it, while rows that apply to one
// acquisition type are left out for the others.
void Report::writeSummarySections()
{
    Acquisition* acquisition = m_pass.acquisition;
    const TableAcquisitionMeta keys;
    const auto meta = [acquisition](const QString& key) { return acquisition->Meta.value(key); };
    printPassHead(false);

    writeHeading(tr("PARENTS DETAILS"));
    writeLabelRow(tr("Parent Case ID:"), m_session ? m_session->caseId() : QString());
    // Sections are set apart by moving the shared vertical position; the next line is drawn from
    // there.
    m_y += m_paragraphGap;
    writeHeading(tr("ACQUISITION SUMMARY"));
    writeLabelRow(tr("Acquisition ID:"), m_session ? m_session->acquisitionId() : QString());
    writeLabelRow(tr("Acquisition Name:"), RecordTexts::acquisitionName(acquisition->name()));
    writeLabelRow(tr("Acquisition Type:"), acquisition->typeAsString());
    writeLabelRow(tr("Acquisition Comment:"), acquisition->comment());
    // Type 2 is the acquisition of a mailbox and type 3 that of a screen. The values are stored in
    // the record, so they cannot be renumbered here alone.
    if (acquisition->type() == 2) {
        writeLabelRow(tr("Email server:"), mailServerText(*acquisition));
        writeLabelRow(tr("Mailbox Account:"), acquisition->mailUser());
    }
    // What a screen acquisition recorded: the window, the monitor, or the
    // region of a monitor with its place and size.
    if (const QString screen = m_session ? m_session->screenCaptureDescription() : QString();
        acquisition->type() == 3 && !screen.isEmpty())
        writeLabelRow(tr("Recorded Source:"), RecordTexts::shown(screen));
    // Both times are kept as milliseconds and converted once. Each is then printed twice, in the
    // selected time zone and in UTC, so that the report can be read without knowing which zone was
    // selected.
    const QDateTime created = reportMetaTime(meta(keys.CreationTime));
    const QDateTime closed = reportMetaTime(meta(keys.ClosureTime));
    writeLabelRow(tr("Creation Time (selected time zone):"), TimeStamp::ForGUIDisplay(created, true));
    writeLabelRow(tr("Creation Time:"), TimeStamp::ForGUIUTC(created, true));
    writeLabelRow(tr("Closure Time (selected time zone):"), TimeStamp::ForGUIDisplay(closed, true));
    writeLabelRow(tr("Closure Time:"), TimeStamp::ForGUIUTC(closed, true));
    writeLabelRow(tr("Duration:"), acquisition->duration());
    writeLabelRow(tr("Operator Name:"), meta(keys.Operator));
    writeLabelRow(tr("Quorvex Version:"), meta(keys.AppVersion));
    // An acquisition that its case manager sealed only at its next start says
    // so, and why, in the chain of custody's words.
    const QString interruption = acquisition->Meta.value(AcquisitionMetaKeys::Interruption);
    if (!interruption.isEmpty())
        writeSentence(RecordTexts::shown(interruption));

    m_y += m_paragraphGap;
    writeHeading(tr("ACQUISITION PACKAGE DETAILS & HASH VALUES"));
    writeSentence(tr("Available acquisition data has been included in an archive (.zip file), saved and hashed with "
                     "the following specifications"));
    // The individual problems are listed only below a recorded warning, and only when there is a
    // storage to give the acquisition's folder. They use the full-width line because they contain
    // source paths.
    const QString warning = acquisition->Meta.value(QStringLiteral("PackagingWarning"));
    if (!warning.isEmpty()) {
        writeSentence(warning);
        if (m_storage) {
            const auto value = [this](const QString& text) { return valueText(text); };
            for (const QString& line : reportPackagingProblems(m_storage->AcquisitionDirecotry(), value))
                writeFullWidthLine(line);
        }
    }
    // The hashes depend on the archive, and either may be missing. The rows below test their own
    // pointer and stay blank, so the section has the same rows for an acquisition without a
    // package.
    const FileInfo* archive = acquisition->archive();
    const HashInfo* hashes = archive ? archive->hashInfo() : nullptr;
    writeLabelRow(tr("Filename:"), archive ? archive->fileName() : QString());
    writeLabelRow(tr("File Size (Bytes):"), archive ? QString::number(archive->size()) : QString());
    writeLabelRow(tr("Creation Date (selected time zone):"),
                  archive ? TimeStamp::ForGUIDisplay(archive->birthTimeUTC(), true) : QString());
    writeLabelRow(tr("Creation Date:"), archive ? TimeStamp::ForGUIUTC(archive->birthTimeUTC(), true) : QString());
    writeLabelRow(tr("MD5_128 Hash:"), hashes ? hashes->md5() : QString());
    writeLabelRow(tr("SHA2_256 Hash:"), hashes ? hashes->sha2_256() : QString());
    writeLabelRow(tr("SHA3_256 Hash:"), hashes ? hashes->sha3_256() : QString());
}

// Starts its own page and uses writeOptionRow throughout, since that method is the one that
// repeats this section's heading when the list runs onto another page.
void Report::writeOptions()
{
    Acquisition* acquisition = m_pass.acquisition;
    printPassHead(true);
    writeHeading(tr("ACQUISITION OPTIONS"));
    writeOptionRow(tr("Video Recording:"), reportEnabled(acquisition->doVideoRecording()));
    writeOptionRow(tr("Save each Evidence Report Online:"), reportEnabled(acquisition->doOnlineReports()));
    writeOptionRow(tr("Realtime Evidence Timestamp:"), reportEnabled(acquisition->doRealtimeEvidenceTimestamp()));
    // The three options above apply to all types. The remaining ones concern browsing and are
    // printed for type 0 alone, so a new option common to all types has to go above this line.
    if (acquisition->type() != 0)
        return;
    writeOptionRow(tr("System Network Traffic Dump (PCAP):"), reportEnabled(acquisition->doNetworkTraffic()));
    writeOptionRow(tr("Application Network Traffic Dump (HAR):"),
                   reportEnabled(acquisition->doApplicationNetworkHar()));
    writeOptionRow(tr("Chromium Network Audit (NetLog):"), reportEnabled(acquisition->doChromiumNetLog()));
    writeOptionRow(tr("Automatic Tests:"), reportEnabled(acquisition->doAutomaticTests()));
    writeOptionRow(tr("Fetch WHOIS Data:"), reportEnabled(acquisition->doWhois()));
    writeOptionRow(tr("Save System Info:"), reportEnabled(acquisition->doSysInfo()));
    writeOptionRow(tr("Save Certificates:"), reportEnabled(acquisition->doCertificates()));
    writeOptionRow(tr("Advanced Resources Collection:"), reportEnabled(acquisition->doRR()));
    writeOptionRow(tr("Advanced Cookies Collection:"), reportEnabled(acquisition->doDeepCookiesCollection()));
    // The row appears only when the choice was recorded. Printing "Disabled" for an acquisition
    // without that record would state something that is not known.
    if (acquisition->secureDownloadRecorded())
        writeOptionRow(tr("Secure download:"), reportEnabled(acquisition->secureDownload()));
    // A batch run's options, which its case holds.
    const QString dumpImages = acquisition->Meta.value(AcquisitionMetaKeys::BatchDumpImages);
    // The presence of the image option marks a batch run and brings both rows. For each, "1" is
    // enabled and another value disabled; a missing video value therefore reads as disabled.
    if (!dumpImages.isEmpty()) {
        writeOptionRow(tr("Dump Images:"), reportEnabled(dumpImages == QLatin1String("1")));
        writeOptionRow(
            tr("Download Video:"),
            reportEnabled(acquisition->Meta.value(AcquisitionMetaKeys::BatchDumpVideo) == QLatin1String("1")));
    }
    // 1 is accept and 2 is reject; other numbers, 0 among them, are shown as disabled.
    const int consent = acquisition->cookieConsentAction();
    writeOptionRow(tr("Automatic Cookie Consent:"), consent == 1   ? tr("Accept all")
                                                    : consent == 2 ? tr("Reject all")
                                                                   : tr("Disabled"));
    const QString language = acquisition->contentLanguage();
    writeOptionRow(tr("Content Language:"), language.isEmpty() ? tr("Default") : language);
    const QString userAgent = acquisition->userAgent();
    writeOptionRow(tr("User Agent:"), userAgent.isEmpty() ? tr("Default") : userAgent);
    // The TOR row is left out once a proxy route is recorded, because writeNetworkEnvironment then
    // prints that route from the same key. The two tests have to stay in step.
    if (acquisition->Meta.value(TableAcquisitionMeta::ProxyRoute).isEmpty())
        writeOptionRow(tr("TOR:"), reportEnabled(acquisition->isTorEnabled()));
    const int doh = acquisition->dnsOverHttps();
    QString dohText = doh == 1 ? tr("Secure With Fallback") : doh == 2 ? tr("Secure Only") : tr("System");
    // The servers follow on a second line of the same cell, and writeOptionRow includes that line
    // in its measurement. Mode 1 with one server gives "Secure With Fallback" and the server below
    // it; mode 0 uses the system's resolver, so recorded servers are not listed.
    if (doh != 0 && !acquisition->dnsOverHttpsServers().isEmpty())
        dohText += QLatin1Char('\n') + acquisition->dnsOverHttpsServers();
    writeOptionRow(tr("DNS Over HTTPS:"), dohText);
}

void Report::writeNetworkEnvironment()
{
    Acquisition* acquisition = m_pass.acquisition;
    const TableAcquisitionMeta keys;
    const auto meta = [acquisition](const QString& key) { return acquisition->Meta.value(key); };
    // The new page comes before the test of the type. For the types that have no network section
    // it is still needed, because the video section that follows continues on the current page.
    printPassHead(true);
    if (acquisition->type() != 0)
        return;
    m_y += m_paragraphGap;
    writeHeading(tr("ACQUISITION NETWORK ENVIRONMENT:"));
    writeLabelRow(tr("Public IP:"), meta(keys.PublicIP));
    writeLabelRow(tr("Exit Country:"), meta(keys.Country));
    // A recorded route takes the place of the proxy's address. The stored word "Disabled" is a
    // fixed value and is translated for the report; other routes are printed as recorded.
    const QString route = meta(TableAcquisitionMeta::ProxyRoute);
    if (!route.isEmpty())
        writeLabelRow(tr("Proxy:"), route == QLatin1String("Disabled") ? tr("Disabled") : route);
    else
        writeLabelRow(tr("Proxy IP Used:"), meta(keys.ProxyIP));

    m_y += m_paragraphGap;
    writeHeading(tr("System Network Traffic Dump (PCAP):"));
    writeSentence(reportCaptureSentence(acquisition, [this](const QString& text) { return valueText(text); }));
    // A capture that left no file is said so, as a missing HAR or NetLog is,
    // rather than shown as empty rows.
    if (acquisition->doNetworkTraffic() && !reportCaptureFileSaved(acquisition)) {
        writeSentence(tr("The Network PCAP File was not created or could not be read."));
    } else {
        writeLabelRow(tr("PCAP Filename:"), AcquisitionMetaOperations::shownText(meta(keys.PCAPFilename)));
        writeLabelRow(tr("PCAP File Size (Bytes):"), meta(keys.PCAPFilesize));
        writeLabelRow(tr("PCAP SHA2_256 Hash:"), meta(keys.PCAPSha2_256));
    }
    writeLabelRow(tr("TShark Version:"), AcquisitionMetaOperations::shownText(meta(keys.TsharkVersion)),
                  Qt::TextWordWrap);
    writeLabelRow(tr("TShark SHA2_256 Hash:"), meta(keys.TsharkExeSha2_256));
    // The sentence is chosen from the same digest that the last of the three rows below shows, so
    // the two cannot contradict each other.
    writeSentence(reportKeysSentence(acquisition));
    writeLabelRow(tr("SSL/TLS Keys File:"), meta(keys.SSLKeysFile));
    writeLabelRow(tr("SSL/TLS Folder:"), meta(keys.SSLKeysFileFolder));
    writeLabelRow(tr("SSL/TLS SHA2_256 Hash:"), meta(keys.SSLKeysFileSha2_256));

    m_y += m_paragraphGap;
    writeHeading(tr("Application Network Traffic Dump (HAR):"));
    // A recorded digest is the proof that the HAR file exists. The three branches keep apart a
    // saved file, a capture that was enabled but gave no file, and one that was disabled; the
    // NetLog section below follows the same pattern.
    if (acquisition->doApplicationNetworkHar() && !meta(keys.ApplicationNetworkHarSha2_256).isEmpty()) {
        writeSentence(tr("Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) "
                         "format with the following specifications. This is a best-effort application-level "
                         "artifact, not a packet capture"));
        writeLabelRow(tr("HAR Filename:"), meta(keys.ApplicationNetworkHarFilename));
        writeLabelRow(tr("HAR File Size (Bytes):"), meta(keys.ApplicationNetworkHarFilesize));
        writeLabelRow(tr("HAR SHA2_256 Hash:"), meta(keys.ApplicationNetworkHarSha2_256));
    } else if (acquisition->doApplicationNetworkHar()) {
        writeSentence(tr("Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or "
                         "could not be read"));
    } else {
        writeSentence(tr("Application Network Traffic Dump (HAR) was disabled"));
    }
    // An empty stop time means that the store wrote until the end, and no sentence is needed.
    if (!acquisition->trafficStoreStopTime().isEmpty())
        writeSentence(
            tr("The traffic store stopped writing at %1 (%2): the request and response bodies observed "
               "from then on were not stored, and the HAR entries from then on hold none")
                .arg(valueText(acquisition->trafficStoreStopTime()), valueText(acquisition->trafficStoreStopReason())));
    const QStringList tabsNotCaptured = acquisition->harTabsNotCaptured();
    if (!tabsNotCaptured.isEmpty())
        writeSentence(tr("The traffic of these tabs was not captured, and the HAR holds none of their requests and "
                         "responses: %1")
                          .arg(valueText(tabsNotCaptured.join(QStringLiteral("; ")))));
    // The sign carries the meaning: 3 prints the sentence with that number, 0 prints nothing, and
    // a negative value says that responses were cut but their number is unknown. With the HAR
    // disabled the value is forced to 0, so neither sentence speaks of a file that was not made.
    const int cutAtClose = acquisition->doApplicationNetworkHar() ? acquisition->harResponsesCutAtClose() : 0;
    if (cutAtClose > 0)
        writeSentence(tr("When the acquisition was closed, %n response(s) were still loading: the HAR holds each as "
                         "cut by the close, incomplete, with the reason and the bytes received until then",
                         nullptr, cutAtClose));
    else if (cutAtClose < 0)
        writeSentence(tr("When the acquisition was closed, responses were still loading whose number the page did not "
                         "tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason"));

    m_y += m_paragraphGap;
    writeHeading(tr("Chromium Network Audit (NetLog):"));
    if (acquisition->doChromiumNetLog() && !meta(keys.ChromiumNetLogSha2_256).isEmpty()) {
        writeLabelRow(tr("NetLog Filename:"), meta(keys.ChromiumNetLogFilename));
        writeLabelRow(tr("NetLog File Size (Bytes):"), meta(keys.ChromiumNetLogFilesize));
        writeLabelRow(tr("NetLog SHA2_256 Hash:"), meta(keys.ChromiumNetLogSha2_256));
        // This is fixed text and not a recorded value, so a change of the mode in which the log is
        // captured has to be repeated here.
        writeLabelRow(tr("Capture Mode:"), QStringLiteral("IncludeSensitive"));
        if (meta(keys.ChromiumNetLogIncomplete) == QLatin1String("1"))
            writeSentence(tr("The browser terminated abnormally; NetLog may be incomplete"));
    } else if (acquisition->doChromiumNetLog()) {
        writeSentence(tr("Chromium NetLog was enabled, but the artifact was not created or could not be read"));
    } else {
        writeSentence(tr("Chromium NetLog capture was disabled"));
    }
    m_y += m_paragraphGap;
}

// Continues on the page of the network section. First comes what the record says about the video,
// then a row group for each video file found in the acquisition's folder.
void Report::writeVideoRecording()
{
    Acquisition* acquisition = m_pass.acquisition;
    const TableAcquisitionMeta keys;
    writeHeading(tr("ACQUISITION SESSION VIDEO RECORDING:"));
    // What the video holds, against the session: a recording starts after the
    // session and may end before it.
    const qint64 videoMs = acquisition->Meta.value(keys.VideoDuration).toLongLong();
    if (!acquisition->doVideoRecording())
        writeSentence(tr("Video recording was disabled for this acquisition"));
    else if (videoMs > 0)
        writeSentence(tr("The video recording of the acquisition session lasts %1 of the session's %2. The "
                         "resulting Video File was saved with the following specifications")
                          .arg(valueText(TimeStamp::formatMilliseconds(videoMs)), valueText(acquisition->duration())));
    else
        writeSentence(tr("Video recording was enabled for this acquisition, but no length of its video was recorded"));
    writeLabelRow(tr("Folder:"), AcquisitionMetaOperations::shownText(acquisition->Meta.value(keys.VideoFolder)));
    writeLabelRow(tr("Duration:"),
                  TimeStamp::formatMilliseconds(acquisition->Meta.value(keys.VideoDuration).toLongLong()));
    writeLabelRow(tr("Video Logs:"), acquisition->Meta.value(keys.VideoLog));
    // The rows above come from the record alone. Without a storage, or with a folder that no
    // longer exists, the report ends the section here and is still valid.
    if (!m_storage)
        return;
    const QString folder = m_storage->AcquisitionDirecotry();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // Links are left out as the archive leaves them out: a row names only a packed file.
    QDirIterator files(folder, {QStringLiteral("*Video*.mp4")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const QString key = file.absoluteFilePath();
        // The key is the absolute path, because files of the same name may lie in different
        // subfolders. The first pass misses and hashes the file, the second finds the entry.
        auto cached = m_videoHashes.constFind(key);
        if (cached == m_videoHashes.constEnd()) {
            HashInfo hashes;
            hashes.load(file, m_known);
            // insert returns the position of the new entry, so cached is valid on both ways. The
            // size is stored with the digest, so that the two rows describe the file as it was
            // found at the same time.
            cached = m_videoHashes.insert(key, {file.size(), hashes.sha2_256()});
        }
        writeLabelRow(tr("Filename:"), file.fileName());
        writeLabelRow(tr("File Size (Bytes):"), QString::number(cached->first));
        writeLabelRow(tr("SHA2_256 Hash:"), cached->second, Qt::TextWordWrap);
        // Ten files take thirty rows, after which a new page is started: the break comes after the
        // 10th, the 20th and so on.
        if (++count % 10 == 0)
            printPassHead(true);
    }
}
