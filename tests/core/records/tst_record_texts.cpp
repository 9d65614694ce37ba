/*
 * Runs stored English texts through the row tables and the library catalogues, and compares what
 * comes out with what a window should show. Some tests match single patterns, others show whole
 * texts under one language, and the last ones sweep over all rows, the headers and the QML
 * sources. Translators installed inside a slot change what RecordTexts::shown() returns, so each
 * check of the English form runs before them. The sweep over the sources reads them from the
 * folder named by QUORVEX_SOURCE_DIR, and fails without it.
 */
#include "core/library/Catalogues.h"
#include "core/records/Enums.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"
#include "core/util/StoredReasons.h"
#include "core/util/StoredTextTable.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

namespace {

// everyRowInEveryCatalogue() runs once for each code, appending it to Catalogues::Library to get
// the catalogue's name. English has no entry, since the rows' sources are the English texts. A new
// language is swept once its code stands here.
const QStringList TranslatedLanguages = {
    QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("hi"),
    QStringLiteral("it"), QStringLiteral("lt"), QStringLiteral("pt"), QStringLiteral("ro"), QStringLiteral("zh")};

// Builds the form in which a stored value is expected inside a shown text. The rows below rely on
// its last character being U+2069, the closing mark, when they look for a full stop behind it.
QString isolate(const QString& value)
{
    return DisplayText::firstStrong(value);
}

// Empty when the variable is not set; everyStoredTextHasItsRow() checks for that first, so that it
// does not go on to look for files under a wrong folder.
QString sourceRoot()
{
    return qEnvironmentVariable("QUORVEX_SOURCE_DIR");
}

} // namespace

// The stored English texts of the records as the windows show them: each
// matched by its row, translated, its values as stored in their isolates; the
// rows' translations in every catalogue; every stored text the code writes has
// its row.
class TestRecordTexts : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data()
    {
        // The values are listed by their numbers, not by their places in the text. For a row that
        // must not match they stay empty and patterns() does not compare them.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("whole text") << "Page load succeeded"
                                    << "Page load succeeded" << true << QStringList{};
        // A pattern has to cover the stored text to its end: the added full stop is enough to
        // refuse it.
        QTest::newRow("whole text with more") << "Page load succeeded"
                                              << "Page load succeeded." << false << QStringList{};
        QTest::newRow("values in order") << "Exit Country: %1: %2"
                                         << "Exit Country: DE: 10.0.0.1" << true << QStringList{"DE", "10.0.0.1"};
        // A value ends at the first place where the next piece fits, and the last value takes the
        // rest. Here the first ": " after the opening piece follows "DE", so %2 is "[::1]: 8080"
        // although it holds ": " too; "DE: [::1]" and "8080" would be the wrong split.
        QTest::newRow("a value holding the next piece")
            << "Exit Country: %1: %2"
            << "Exit Country: DE: [::1]: 8080" << true << QStringList{"DE", "[::1]: 8080"};
        // The pieces " (" and "): " both occur again inside the third value. Taking the first fit
        // of each gives "9" and "SIGKILL" and leaves "a (x): b" whole.
        QTest::newRow("later piece found again")
            << "tshark was ended by signal %1 (%2): %3"
            << "tshark was ended by signal 9 (SIGKILL): a (x): b" << true << QStringList{"9", "SIGKILL", "a (x): b"};
        // After "Exit Country: " just ": " is left, which is the piece between the values. Both
        // values are then empty, and that still counts as a match.
        QTest::newRow("empty values") << "Exit Country: %1: %2"
                                      << "Exit Country: : " << true << QStringList{"", ""};
        // The source starts with its value, so the first piece is empty and " saved" alone marks
        // where the value ends.
        QTest::newRow("value at the start")
            << "%1 saved"
            << "A-1-Pageshots-A4-1.pdf saved" << true << QStringList{"A-1-Pageshots-A4-1.pdf"};
        // "3" stands in the place of %2 and "7" in that of %1, so the list is "7", "3". Callers
        // can pass it on by number even where a translation turns the values round.
        QTest::newRow("numbers in another order") << "%2 of %1"
                                                  << "3 of 7" << true << QStringList{"7", "3"};
        QTest::newRow("last piece missing") << "%1 summary saved (JSON)"
                                            << "x summary saved" << false << QStringList{};
        // A record written elsewhere that repeats a row's pieces: taken as no
        // match within a bound, not tried in every one of its ways.
        QTest::newRow("pieces repeated past the bound")
            << "%1, %2, %3, %4, %5, %6, %7, %8." << QString(", ").repeated(300) << false << QStringList{};
        // A percent sign without a digit after it is plain text, so this source is one piece
        // without values.
        QTest::newRow("percent sign as text")
            << "Browser zoom reset to 100% before page capture"
            << "Browser zoom reset to 100% before page capture" << true << QStringList{};
    }

    void patterns()
    {
        QFETCH(QString, source);
        QFETCH(QString, stored);
        QFETCH(bool, matches);
        QFETCH(QStringList, values);
        // constData() points into this array, so it needs a name that lives as long as the pattern
        // made from it is in use.
        const QByteArray bytes = source.toUtf8();
        QList<QString> found;
        QCOMPARE(StoredTextTable::match(StoredTextTable::pattern(bytes.constData()), stored, &found), matches);
        // The content of the list after a failed match is left open; just its content after a
        // match is part of what is tested.
        if (matches)
            QCOMPARE(QStringList(found), values);
    }

    // The shown text in German and Arabic: the program's words translated,
    // the stored values (an address, tshark's own words) as they came, each in
    // its isolate; a stored text of a value's own translated in turn; a
    // sentence's full stop after the isolate of the value it ends on.
    void shownInTheLanguage_data()
    {
        // "stored" is the record's text and "english" a part of it that is checked to be there.
        // "kept" lists what the translated text must contain, "gone" what it must not, and
        // "shownInEnglish" is the whole result before translators are installed.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QString>("shownInEnglish");
        // These words are English too, but they come from tshark and match no row. They must pass
        // through unchanged while the sentence around them is translated.
        const QString words = QStringLiteral("You don't have permission to capture on that device");
        const QString stamp = QStringLiteral("2026-12-30T10:00:00.000Z");
        const QString note =
            QString::fromLatin1(CustodyText::CaptureFailedReason)
                .arg(stamp, QString::fromLatin1(CaptureFailureText::ExitSaid).arg(QStringLiteral("2"), words));
        // The stored moment in the form of the notices, in every language.
        const QString moment = RecordTexts::shownMoment(QDateTime::fromString(stamp, Qt::ISODateWithMs));
        // In English a text without a moment is shown exactly as stored. One whose moment gets its
        // shown form is put together anew, and then its other values stand in isolates as well.
        // The inner sentence holds no moment, so inside its isolate it stays plain, without
        // isolates around "2" or the tool's words.
        const QString noteInEnglish =
            QString::fromLatin1(CustodyText::CaptureFailedReason)
                .arg(moment,
                     isolate(QString::fromLatin1(CaptureFailureText::ExitSaid).arg(QStringLiteral("2"), words)));
        const QString killed =
            QString::fromLatin1(CaptureFailureText::SignalSilent).arg(QStringLiteral("9"), QStringLiteral("SIGKILL"));
        // A web archive's capture, kept to the second: shown to the second
        // with its zone, which the label no longer names.
        const QString archive = QStringLiteral("Wayback Machine");
        const QString original = QStringLiteral("http://site.example/p");
        const QString replay = QStringLiteral("http://archive.example/20240101000000/p");
        const QString captured = QStringLiteral("2024-01-01T00:00:00Z");
        // Written out here and not taken from shownMoment(), so the row checks the form itself:
        // the stored "2024-01-01T00:00:00Z" has no fraction of a second, and no ".000" may appear.
        const QString capturedShown = DisplayText::leftToRight(DisplayText::unbroken("2024-01-01 00:00:00 UTC"));
        // The arg() that takes several texts fills all places in one pass. Chained calls would
        // search the values already put in, and an address with "%2F" in it would then have its
        // "%2" replaced by a later value.
        const QString snapshot = QString::fromLatin1(CustodyText::Snapshot).arg(archive, original, captured, replay);
        const QString earlierSnapshot =
            QString::fromLatin1(CustodyText::SnapshotEarlier).arg(archive, original, captured, replay);
        const QString signalEnd = QString::fromLatin1(CustodyText::OutsideTermination).arg(QStringLiteral("SIGHUP"));
        const QString windowEnd =
            QString::fromLatin1(CustodyText::OutsideTermination).arg(QLatin1String(CustodyText::WindowDestroyed));
        const QString windowClosed = QString::fromLatin1(CustodyText::UserTerminationBy)
                                         .arg(QLatin1String(CustodyText::AcquisitionWindowClosed));
        // A capture that could not be saved, its reason the program's words
        // around the paths and the system's own.
        const QString folder = QStringLiteral("/data/Evidences/E-20270102-073428827UTC");
        // The path of the image begins with the path of the folder. Looking for isolate(folder)
        // still tells the two apart, since the closing mark must follow the folder's name
        // directly.
        const QString png = folder + QStringLiteral("-Screenshot-A4.png");
        // Three rows lie inside each other: the capture that was not saved, the file that could
        // not be created, the folder that could not be made. Each must be recognised and
        // translated inside the value of the one around it.
        const QString refused =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QLatin1String(CustodyText::ScreenshotCapture), QStringLiteral("E-20270102-073428827UTC"),
                     endedSentence(QString::fromLatin1(StoredReason::CannotCreate)
                                       .arg(png, QString::fromLatin1(StoredReason::CannotCreateFolder)
                                                     .arg(folder, QStringLiteral("Permission denied")))));
        // Here the first value is nested as well: the right side of a capture takes the kind of
        // capture as its own value. Both have to be translated, which the row checks with "right
        // side" under the gone words.
        const QString full =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(
                    QString::fromLatin1(CustodyText::RightSideCapture).arg(QLatin1String(CustodyText::PageshotCapture)),
                    QStringLiteral("E-20270102-073428827UTC"),
                    endedSentence(QString::fromLatin1(StoredReason::CannotWrite)
                                      .arg(png, QStringLiteral("No space left on device"))));
        // A download whose transfer broke off, for a reason that the engine
        // only numbers, named by Chromium's name; another that ended with its
        // session.
        const QString engineWords = QString::fromLatin1(StoredReason::InterruptReasonNamed)
                                        .arg(QStringLiteral("38"), QStringLiteral("SERVER_CONTENT_LENGTH_MISMATCH"));
        const QString address = QStringLiteral("https://files.example/get?name=cut.bin");
        // The name of the capture is itself a row with two values. The file name and the address
        // must come out in isolates of their own, one level further in than the capture's name.
        const QString named =
            QString::fromLatin1(CustodyText::DownloadedFileCapture).arg(QStringLiteral("cut.bin"), address);
        const QString ended = QString::fromLatin1(CustodyText::CaptureNotSaved)
                                  .arg(named, QStringLiteral("E-20270102-073428827UTC"),
                                       endedSentence(QString::fromLatin1(StoredReason::SessionEndedBy)
                                                         .arg(QLatin1String(CustodyText::CaseManagerGone))));
        // A page shot whose capture the session's end, the window's close, cut off.
        const QString captureCut =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QLatin1String(CustodyText::PageshotCapture), QStringLiteral("E-20270102-073428827UTC"),
                     endedSentence(QString::fromLatin1(StoredReason::CaptureCutBySessionEndBy)
                                       .arg(QLatin1String(CustodyText::AcquisitionWindowClosed))));
        // This and the next text put the same engine words inside the same reason, under two
        // different outer rows. That shows that the translation of the inner part does not depend
        // on the row around it.
        const QString removed =
            QString::fromLatin1(CustodyText::EvidenceFileRemoved)
                .arg(QStringLiteral("E-20270102-073428827UTC"),
                     endedSentence(QString::fromLatin1(StoredReason::TransferEnded).arg(engineWords)));
        const QString cut =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QLatin1String(CustodyText::DownloadCapture), QStringLiteral("E-20270102-073428827UTC"),
                     endedSentence(QString::fromLatin1(StoredReason::TransferEnded).arg(engineWords)));
        // A batch page shot whose evidence folder could not be packed: the
        // writer's own words as they came.
        const QString writer = QStringLiteral("cannot create archive: No space left on device");
        const QString unpacked =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QLatin1String(CustodyText::PageshotCapture), QStringLiteral("E-20270102-073428827UTC"),
                     endedSentence(QString::fromLatin1(StoredReason::ArchiveNotMadeBecause).arg(folder, writer)));
        // The counterpart without the writer's words uses a row of its own, which takes the folder
        // alone.
        const QString unpackedSilent =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QLatin1String(CustodyText::PageshotCapture), QStringLiteral("E-20270102-073428827UTC"),
                     endedSentence(QString::fromLatin1(StoredReason::ArchiveNotMade).arg(folder)));
        // A mail not acquired, for the program's reason around the system's
        // words; a download whose login the server refused, its refusal said
        // once.
        const QString mailLost =
            QString::fromLatin1(CustodyText::MailNotAcquired)
                .arg(QStringLiteral("7"), QStringLiteral("M5 Übergabe"),
                     QString::fromLatin1(MailFailureText::DownloadFailed)
                         .arg(QStringLiteral("IMAP"), QString::fromLatin1(MailFailureText::ConnectionLost)
                                                          .arg(QLatin1String(MailFailureText::Closed))));
        // Five values, of which the fourth is a stored text and the last the server's own answer.
        // The first is translated, the second is not.
        const QString mailRefused =
            QString::fromLatin1(CustodyText::MailDownloadRefused)
                .arg(QStringLiteral("IMAP 127.0.0.1:993"), QStringLiteral("4"), QStringLiteral("4"),
                     QLatin1String(MailRefusalText::Credentials), QStringLiteral("NO [AUTHENTICATIONFAILED] Failed."));
        // The gone words come from several levels of nesting: "Reason" fails on an outer row left
        // in English, "message download failed" and "closed the connection" on the ones inside it.
        QTest::newRow("de mail not acquired")
            << "de" << mailLost << QStringLiteral("Mail not acquired")
            << QStringList{QStringLiteral("E-Mail nicht gesichert"), isolate(QStringLiteral("M5 Übergabe")),
                           isolate(QStringLiteral("IMAP")),
                           QStringLiteral("Die Verbindung zum Server ist fehlgeschlagen")}
            << QStringList{QStringLiteral("message download failed"), QStringLiteral("closed the connection"),
                           QStringLiteral("Reason")}
            << mailLost;
        // One of the gone phrases is German. It catches a translation that states the refusal a
        // second time, which no English word could show.
        QTest::newRow("de mail download refused")
            << "de" << mailRefused << QStringLiteral("ended early")
            << QStringList{QStringLiteral("Der Server hat den Benutzernamen oder das Passwort abgelehnt.")}
            << QStringList{QStringLiteral("Anmeldung abgelehnt"), QStringLiteral("refused")} << mailRefused;
        // A download that acquired what earlier ones had not, in its words and
        // as earlier sessions wrote it, without its full stop.
        for (const char* later : {CustodyText::MailAcquiredLater, CustodyText::MailAcquiredLaterEarlier}) {
            // The moment here is in the custody form, with blanks and "UTC" at its end, and not in
            // the ISO form of the texts above. It must be recognised as a moment all the same.
            const QString stored = QString::fromLatin1(later).arg(
                QStringLiteral("IMAP 127.0.0.1:993"), QStringLiteral("2027-01-03 16:45:11.315 UTC"),
                QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0"));
            // This compares addresses, not characters, which is enough because the loop runs over
            // the very constants. It affects just the name of the row.
            QTest::addRow("de mail acquired later%s", later == CustodyText::MailAcquiredLater ? "" : ", earlier words")
                << "de" << stored << QStringLiteral("acquired") << QStringList{QStringLiteral("gesichert")}
                << QStringList{QStringLiteral("acquired")}
                << QString::fromLatin1(later).arg(
                       isolate(QStringLiteral("IMAP 127.0.0.1:993")),
                       RecordTexts::shownMoment(TimeStamp::FromCustody(QStringLiteral("2027-01-03 16:45:11.315 UTC"))),
                       isolate(QStringLiteral("3")), isolate(QStringLiteral("3")), isolate(QStringLiteral("0")));
        }
        // One language is written from left to right, the other from right to left. The rows below
        // hold for both, so their kept parts are values, marks and moments and not words of either
        // language; rows that need German words stand above.
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("ar")}) {
            QTest::addRow("%s evidence folder not packed", qPrintable(language))
                << language << unpacked << QStringLiteral("Capture Error: the")
                << QStringList{isolate(folder), isolate(writer)}
                << QStringList{QStringLiteral("compression failed"), QStringLiteral("was preserved")} << unpacked;
            QTest::addRow("%s evidence folder not packed, no reason given", qPrintable(language))
                << language << unpackedSilent << QStringLiteral("Capture Error: the") << QStringList{isolate(folder)}
                << QStringList{QStringLiteral("compression failed"), QStringLiteral("was preserved")} << unpackedSilent;
            QTest::addRow("%s download whose transfer broke off", qPrintable(language))
                << language << cut << QStringLiteral("Capture Error: the")
                << QStringList{isolate(QStringLiteral("38")), isolate(QStringLiteral("SERVER_CONTENT_LENGTH_MISMATCH")),
                               isolate(QStringLiteral("E-20270102-073428827UTC")), QStringLiteral("\u2069.")}
                << QStringList{QStringLiteral("the transfer ended"), QStringLiteral("downloaded file"),
                               QStringLiteral("interrupt reason"), QStringLiteral(").")}
                << cut;
            QTest::addRow("%s download that the session's end cut off", qPrintable(language))
                << language << ended << QStringLiteral("Capture Error: the")
                << QStringList{isolate(QStringLiteral("cut.bin")), isolate(address)}
                << QStringList{QStringLiteral("the session ended"), QStringLiteral("the case manager ended"),
                               QStringLiteral("downloaded file")}
                << ended;
            // The evidence number is the one value that is kept. The kind of capture, the reason
            // and its cause are all the program's own words and have to change with the language.
            QTest::addRow("%s capture that the session's end cut off", qPrintable(language))
                << language << captureCut << QStringLiteral("Capture Error: the")
                << QStringList{isolate(QStringLiteral("E-20270102-073428827UTC"))}
                << QStringList{QStringLiteral("the session ended"), QStringLiteral("capture was complete"),
                               QStringLiteral("window was closed"), QStringLiteral("page shot")}
                << captureCut;
            QTest::addRow("%s file removed with its evidence", qPrintable(language))
                << language << removed << QStringLiteral("Evidence File Removed: ")
                << QStringList{isolate(QStringLiteral("E-20270102-073428827UTC")), isolate(QStringLiteral("38"))}
                << QStringList{QStringLiteral("Evidence File Removed"), QStringLiteral("could not be completed"),
                               QStringLiteral("the transfer ended"), QStringLiteral("interrupt reason")}
                << removed;
            // "Permission denied" closes its own isolate, then that of the folder's sentence, then
            // that of the file's sentence. That makes three closing marks before the full stop,
            // one from isolate() and two added. The gone "denied." fails if the stop follows the
            // words directly.
            QTest::addRow("%s capture not saved in a folder that cannot be made", qPrintable(language))
                << language << refused << QStringLiteral("Capture Error: the")
                << QStringList{isolate(png), isolate(folder),
                               isolate(QStringLiteral("Permission denied")) + QString(2, QChar(0x2069)) +
                                   QLatin1Char('.')}
                << QStringList{QStringLiteral("Capture Error"), QStringLiteral("could not be saved"),
                               QStringLiteral("cannot create"), QStringLiteral("screenshot"), QStringLiteral("denied.")}
                << refused;
            // One level less than in the row before: the system's words stand directly in the
            // sentence about writing, so two closing marks come before the full stop.
            QTest::addRow("%s capture not saved on a full disk", qPrintable(language))
                << language << full << QStringLiteral("Capture Error: the")
                << QStringList{isolate(png),
                               isolate(QStringLiteral("No space left on device")) + QChar(0x2069) + QLatin1Char('.')}
                << QStringList{QStringLiteral("cannot write"), QStringLiteral("right side")} << full;
            // The recording's sentence ends on its full stop, after the reason
            // (it had none); as earlier sessions stored it, without.
            const QString withoutSound = QString::fromLatin1(CustodyText::VideoWithoutSound)
                                             .arg(QLatin1String(RecordingSoundText::NoSoundServer));
            QTest::addRow("%s video without sound", qPrintable(language))
                << language << withoutSound << QStringLiteral("Video recorded without sound: ")
                << QStringList{QStringLiteral("\u2069.")}
                << QStringList{QStringLiteral("Video recorded without sound"), QStringLiteral("no sound server")}
                << withoutSound;
            // The earlier wording has no full stop at its end, so there is no mark and stop to
            // look for and nothing is listed as kept. It needs a row of its own in the table to be
            // translated at all.
            const QString withoutSoundEarlier = QString::fromLatin1(CustodyText::VideoWithoutSoundUnstopped)
                                                    .arg(QLatin1String(RecordingSoundText::NoSoundServer));
            QTest::addRow("%s video without sound as earlier sessions stored it", qPrintable(language))
                << language << withoutSoundEarlier << QStringLiteral("Video recorded without sound: ") << QStringList{}
                << QStringList{QStringLiteral("Video recorded without sound"), QStringLiteral("no sound server")}
                << withoutSoundEarlier;
            // "Page load" is shorter than the whole text, so a result that is translated just in
            // part fails too.
            QTest::addRow("%s page load", qPrintable(language))
                << language << QStringLiteral("Page load succeeded") << QStringLiteral("Page load succeeded")
                << QStringList{} << QStringList{QStringLiteral("Page load")} << QStringLiteral("Page load succeeded");
            QTest::addRow("%s address", qPrintable(language))
                << language << QStringLiteral("Exit Country: DE: 10.0.0.1") << QStringLiteral("Exit Country")
                << QStringList{isolate(QStringLiteral("DE")), isolate(QStringLiteral("10.0.0.1"))}
                << QStringList{QStringLiteral("Exit Country")} << QStringLiteral("Exit Country: DE: 10.0.0.1");
            // The stored stamp is among the gone words because it must give way to the shown form
            // of the moment, while tshark's sentence stays as it came.
            QTest::addRow("%s capture note with tshark's words", qPrintable(language))
                << language << note << QStringLiteral("PCAP Error: the system network traffic")
                << QStringList{isolate(words), moment}
                << QStringList{QStringLiteral("tshark ended with exit code"), QStringLiteral("was not captured"), stamp}
                << noteInEnglish;
            // The brackets belong to the row and stand outside the isolate; just the signal's name
            // is inside.
            QTest::addRow("%s killed capture", qPrintable(language))
                << language << killed << QStringLiteral("tshark was ended by signal")
                << QStringList{isolate(QStringLiteral("9")),
                               QStringLiteral("(") + isolate(QStringLiteral("SIGKILL")) + QStringLiteral(")")}
                << QStringList{QStringLiteral("wrote no error message"), QStringLiteral("was ended by")} << killed;
            // "true" stands in a value's place but is a word of the program. Unlike the country
            // and address above, it has to be translated and not kept.
            QTest::addRow("%s header flag", qPrintable(language))
                << language << QStringLiteral("Video Recording: true") << QStringLiteral("Video Recording")
                << QStringList{} << QStringList{QStringLiteral("true"), QStringLiteral("Video Recording")}
                << QStringLiteral("Video Recording: true");
            // Also as earlier sessions wrote it, without its colon.
            for (const QString& saved :
                 {QStringLiteral("Save System Info: true"), QStringLiteral("Save System Info true")})
                QTest::addRow("%s %s", qPrintable(language), qPrintable(saved))
                    << language << saved << QStringLiteral("Save System Info") << QStringList{}
                    << QStringList{QStringLiteral("true"), QStringLiteral("Save System Info")} << saved;
            // The label and the raw stamp must both disappear. The English result differs from the
            // stored text here, since the moment takes its shown form and the other three values
            // their isolates.
            QTest::addRow("%s archive snapshot", qPrintable(language))
                << language << snapshot << QStringLiteral("Provider: ") << QStringList{capturedShown, isolate(replay)}
                << QStringList{QStringLiteral("Provider"), QStringLiteral("UTC:"), captured}
                << QString::fromLatin1(CustodyText::Snapshot)
                       .arg(isolate(archive), isolate(original), capturedShown, isolate(replay));
            // In the earlier wording the same moment is an ordinary value: it is kept as stored,
            // in its isolate, and the English text stays unchanged. Giving it the zone as well
            // would state it twice, as the label already says UTC.
            QTest::addRow("%s archive snapshot as earlier sessions wrote it", qPrintable(language))
                << language << earlierSnapshot << QStringLiteral("Capture UTC: ") << QStringList{isolate(captured)}
                << QStringList{QStringLiteral("Provider")} << earlierSnapshot;
            // A session ended from outside: a signal's name as stored, the
            // destroyed window through its own row.
            QTest::addRow("%s end by a signal", qPrintable(language))
                << language << signalEnd << QStringLiteral("Termination from Outside")
                << QStringList{isolate(QStringLiteral("SIGHUP"))}
                << QStringList{QStringLiteral("Termination from Outside"), QStringLiteral("ended from outside")}
                << signalEnd;
            QTest::addRow("%s end by the window's loss", qPrintable(language))
                << language << windowEnd << QStringLiteral("Termination from Outside") << QStringList{}
                << QStringList{QStringLiteral("Termination from Outside"), QStringLiteral("another program")}
                << windowEnd;
            // The person's close of the window, named as its cause.
            QTest::addRow("%s end by the window's close", qPrintable(language))
                << language << windowClosed << QStringLiteral("User-Initiated Termination") << QStringList{}
                << QStringList{QStringLiteral("User-Initiated Termination"), QStringLiteral("window was closed")}
                << windowClosed;
            // A sealing without its time stamps, as the completion shows it
            // (it once read in English in every window).
            QTest::addRow("%s RFC 3161 stamp failed", qPrintable(language))
                << language << QString::fromLatin1(SealingStampText::Rfc3161Failed)
                << QStringLiteral("RFC 3161 time stamp") << QStringList{}
                << QStringList{QStringLiteral("could not be obtained")}
                << QString::fromLatin1(SealingStampText::Rfc3161Failed);
            // Its reason in words, also in the language (the service's code,
            // "http_error", stood there).
            const QString blockchainRefused =
                QString::fromLatin1(SealingStampText::BlockchainFailed).arg(QLatin1String(NetworkFailureText::Refused));
            QTest::addRow("%s blockchain stamp failed", qPrintable(language))
                << language << blockchainRefused << QStringLiteral("blockchain time stamp") << QStringList{}
                << QStringList{QStringLiteral("blockchain time stamp of the summary failed"),
                               QStringLiteral("refused the connection")}
                << blockchainRefused;
            // Where the transaction id stands in the details: the service's
            // words, with those of the network failure.
            const QString unavailable = QString::fromLatin1(BlockchainText::Unavailable)
                                            .arg(QString::fromLatin1(NetworkFailureText::HttpStatus).arg(503));
            // The status is two levels deep, the number inside the failure's sentence inside the
            // service's. It is the one value that has to come through, as "503" in an isolate.
            QTest::addRow("%s blockchain service unavailable", qPrintable(language))
                << language << unavailable << QStringLiteral("is unavailable") << QStringList{isolate("503")}
                << QStringList{QStringLiteral("is unavailable"), QStringLiteral("answered with")} << unavailable;
            // A robots file that the site's untrusted certificate kept back
            // (it read "network error SslHandshakeFailedError").
            const QString robots =
                QString::fromLatin1(CustodyText::RobotsNotFetched).arg(QLatin1String(NetworkFailureText::Handshake));
            QTest::addRow("%s robots file behind a failed secure connection", qPrintable(language))
                << language << robots << QStringLiteral("Robots not saved") << QStringList{}
                << QStringList{QStringLiteral("secure connection"), QStringLiteral("SslHandshakeFailedError")}
                << robots;
            QTest::addRow("%s cookie explanation", qPrintable(language))
                << language << QString::fromLatin1(CookieRecordText::AddedNew)
                << QStringLiteral("The cookie signals reported") << QStringList{}
                << QStringList{QStringLiteral("The cookie signals reported"), QStringLiteral("new cookie identity")}
                << QString::fromLatin1(CookieRecordText::AddedNew);
            // "EXPLICIT" is filled in as a value but listed as gone: it is a stored word with a
            // translation of its own, unlike the name of a signal, which is kept.
            QTest::addRow("%s cookie removal", qPrintable(language))
                << language << QString::fromLatin1(CookieRecordText::Removed).arg(QStringLiteral("EXPLICIT"))
                << QStringLiteral("The cookie signals reported") << QStringList{}
                << QStringList{QStringLiteral("EXPLICIT"), QStringLiteral("classified as")}
                << QString::fromLatin1(CookieRecordText::Removed).arg(QStringLiteral("EXPLICIT"));
        }
    }

    void shownInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, english);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QFETCH(QString, shownInEnglish);
        // This has to run before the translators are installed, as the same call gives the
        // translated text afterwards. It also relies on those of the row before having been taken
        // away again when its slot returned.
        QCOMPARE(RecordTexts::shown(stored), shownInEnglish);
        // Ties the row to the real constant: if its wording changes, this fails, and the row is
        // not left looking for words that the text no longer has. The gone words are not compared
        // with the stored text in this way.
        QVERIFY(stored.contains(english));
        // A named object and not a temporary, because the translation has to last until the slot
        // ends.
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        // A catalogue that could not be loaded fails here, with a clear cause, and not below as a
        // text that stayed English.
        QVERIFY(translators.missing().isEmpty());
        const QString shown = RecordTexts::shown(stored);
        for (const QString& value : kept)
            QVERIFY2(shown.contains(value), qPrintable(value + QStringLiteral(" in ") + shown));
        for (const QString& word : gone)
            QVERIFY2(!shown.contains(word), qPrintable(word + QStringLiteral(" in ") + shown));
        // A last check for the whole: a text that comes back exactly as stored was not translated,
        // whatever the lists above asked for.
        QVERIFY2(shown != stored, qPrintable(shown));
    }

    // A batch acquisition's name: its stored prefix in the window's language,
    // the name it was given in its own direction ("[bulk]" stood in English),
    // also where the chain of custody names it; any other name, and every name
    // in English, as stored, also one that reads as a stored word.
    void batchNamesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("Arabic") << "ar";
        QTest::newRow("English") << "en";
    }

    void batchNamesInTheLanguage()
    {
        QFETCH(QString, language);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        // The name that was given holds "[bulk]" in its middle. That one is part of the name and
        // has to survive, so just the prefix at the very start may be exchanged.
        const QString stored = QLatin1String(AcquisitionNameText::BatchPrefix) + QStringLiteral("Shop [bulk] 2");
        // "bulk Shop" begins with a similar word but not with the prefix, and the last one is
        // empty. All three come back unchanged in each of the languages.
        for (const QString& other : {QStringLiteral("Shop"), QStringLiteral("bulk Shop"), QString()})
            QCOMPARE(RecordTexts::acquisitionName(other), other);
        const QString shown = RecordTexts::acquisitionName(stored);
        const QString custodyRow = QString::fromLatin1(CustodyText::AcquisitionName);
        const QString custody = RecordTexts::shown(custodyRow.arg(stored));
        // An acquisition can be named with a word that the program also stores as a value. In a
        // header switch that word is translated; in the place of a name it must stay, since it is
        // what the person typed.
        const QString givenName = RecordTexts::shown(custodyRow.arg(QLatin1String(StoredWord::Enabled)));
        if (language == QLatin1String("en")) {
            QCOMPARE(shown, stored);
            QCOMPARE(custody, custodyRow.arg(stored));
            QCOMPARE(givenName, custodyRow.arg(QLatin1String(StoredWord::Enabled)));
            return;
        }
        // The expected text is asked of the same catalogue, so the test does not depend on the
        // German or Arabic wording. It checks that the row is used and that the name lies in its
        // isolate.
        QCOMPARE(shown, QCoreApplication::translate(AcquisitionNameText::Context, AcquisitionNameText::Batch)
                            .arg(isolate(QStringLiteral("Shop [bulk] 2"))));
        // translate() gives back the source text when a catalogue has no entry, and the comparison
        // above would then agree with an untranslated result. This check looks at the shown name
        // itself.
        QVERIFY2(!shown.startsWith(QLatin1String(AcquisitionNameText::BatchPrefix)), qPrintable(shown));
        const QString translatedRow = QCoreApplication::translate(CustodyText::Context, CustodyText::AcquisitionName);
        // The shown name already holds an isolate around the given name, and the custody row puts
        // another around the whole, so the marks are nested two deep.
        QCOMPARE(custody, translatedRow.arg(isolate(shown)));
        QCOMPARE(givenName, translatedRow.arg(isolate(QLatin1String(StoredWord::Enabled))));
    }

    // What earlier sessions stored in other words reads as what sessions store
    // now: a switch of the header that they stored "true" or "false" as
    // "Enabled" or "Disabled", the robots rows that named the robots file
    // otherwise than its saved row as the current ones; untranslated, each as
    // stored.
    void earlierWordsReadAsTheCurrentOnes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("current");
        const QString notFound = QString::fromLatin1(CustodyText::HttpStatus).arg(404);
        const QString stamp = QStringLiteral("2026-12-30T10:00:00.000Z");
        // Each entry pairs an earlier wording with the current one, both filled with the same
        // values. After translation the two must be equal, so a difference in a value would hide
        // what is tested.
        const struct
        {
            const char* name;
            QString earlier;
            QString current;
        } rows[] = {
            {"switch on", QStringLiteral("Video Recording: true"), QStringLiteral("Video Recording: Enabled")},
            {"switch off", QStringLiteral("Fetch WHOIS Data: false"), QStringLiteral("Fetch WHOIS Data: Disabled")},
            {"switch without colon", QStringLiteral("Save System Info false"),
             QStringLiteral("Save System Info Disabled")},
            {"robots none", QString::fromLatin1(CustodyText::RobotsNoneFileWorded).arg(notFound),
             QString::fromLatin1(CustodyText::RobotsNone).arg(notFound)},
            {"robots not fetched", QString::fromLatin1(CustodyText::RobotsNotFetchedFileWorded).arg(notFound),
             QString::fromLatin1(CustodyText::RobotsNotFetched).arg(notFound)},
            {"robots none earlier", QString::fromLatin1(CustodyText::RobotsNoneEarlierFileWorded).arg(notFound, stamp),
             QString::fromLatin1(CustodyText::RobotsNoneEarlier).arg(notFound, stamp)},
        };
        // English is among the languages although nothing is translated in it: there the earlier
        // wording must stay as it was written and not be turned into the current one.
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("en")}) {
            for (const auto& row : rows)
                QTest::addRow("%s %s", qPrintable(language), row.name) << language << row.earlier << row.current;
        }
    }

    void earlierWordsReadAsTheCurrentOnes()
    {
        QFETCH(QString, language);
        QFETCH(QString, earlier);
        QFETCH(QString, current);
        // Asked in every language, because shown() returns a text without a row unchanged. In
        // English such a text would pass the comparison below without being known to the table. A
        // negative result means that no row matched.
        QVERIFY(RecordTexts::table().rowOf(earlier) >= 0);
        if (language == QLatin1String("en")) {
            // A stamp is shown in its own form in every language.
            if (!earlier.contains(QLatin1String("answered at")))
                QCOMPARE(RecordTexts::shown(earlier), earlier);
            return;
        }
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        // Separates two causes: a current wording without a translation fails here, one that
        // differs from the earlier wording's translation fails on the next line.
        QVERIFY2(RecordTexts::shown(current) != current, qPrintable(current));
        QCOMPARE(RecordTexts::shown(earlier), RecordTexts::shown(current));
    }

    // The session's start in its row, in every language: a stored moment in
    // the window's form with its zone; one of the earlier form ("30 Dec 2026
    // - 22:10:03", which names no zone) in that pattern without a zone; a time
    // of another form as stored.
    void startTimeInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("displayZone");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownTime");
        const QString started = QString::fromLatin1(CustodyText::StartedAt);
        const QString moment = QStringLiteral("2026-12-31T23:30:03.128Z");
        QTest::newRow("en, stored moment")
            << "en"
            << "UTC" << started.arg(moment)
            << DisplayText::leftToRight(DisplayText::unbroken("2026-12-31 23:30:03.128 UTC"));
        // Berlin is one hour ahead of UTC in winter, so 23:30:03.128 on 31 December becomes
        // 00:30:03.128 on 1 January. Day, month and year all have to move with the hour.
        QTest::newRow("de, into the next day")
            << "de"
            << "Europe/Berlin" << started.arg(moment)
            << DisplayText::leftToRight(DisplayText::unbroken("2027-01-01 00:30:03.128 Europe/Berlin"));
        QTest::newRow("ar, stored moment")
            << "ar"
            << "UTC" << started.arg(moment)
            << DisplayText::leftToRight(DisplayText::unbroken("2026-12-31 23:30:03.128 UTC"));
        const QString earlier = QStringLiteral("30 Dec 2026 - 22:10:03");
        const QString earlierShown = DisplayText::leftToRight(DisplayText::unbroken("2026-12-30 22:10:03"));
        QTest::newRow("en, earlier form") << "en"
                                          << "UTC" << started.arg(earlier) << earlierShown;
        // The display zone must not be applied to a time that names none. Shifted by Tokyo's nine
        // hours, 22:10:03 on 30 December would be shown as 07:10:03 on the 31st.
        QTest::newRow("ar, earlier form") << "ar"
                                          << "Asia/Tokyo" << started.arg(earlier) << earlierShown;
        // This looks like the shown form but is neither a stored moment nor the earlier form, so
        // it is treated as an ordinary value and gets the isolate of one. The row uses German
        // because an English text without a moment would have no isolates.
        QTest::newRow("de, another form") << "de"
                                          << "UTC" << started.arg(QStringLiteral("2024-01-01 11:11:11"))
                                          << isolate(QStringLiteral("2024-01-01 11:11:11"));
        // The shape of the earlier form alone is not enough: "Foo" is no month, so the time cannot
        // be read and is kept as stored.
        QTest::newRow("de, no month") << "de"
                                      << "UTC" << started.arg(QStringLiteral("30 Foo 2026 - 22:10:03"))
                                      << isolate(QStringLiteral("30 Foo 2026 - 22:10:03"));
    }

    void startTimeInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, displayZone);
        QFETCH(QString, stored);
        QFETCH(QString, shownTime);
        // The locale and the display zone belong to the whole process, so what is set here would
        // reach the slots that run later.
        SystemVars* vars = SystemVars::GetInstance();
        const QLocale before = vars->locale;
        // A failing check returns from the slot at once, and the guard still runs then. The locale
        // goes back to its saved value, the zone to UTC and not to whatever it was before.
        const auto restore = qScopeGuard([vars, before] {
            vars->locale = before;
            TimeStamp::SetDisplayTimeZone(QStringLiteral("UTC"));
        });
        vars->setLocale(language);
        TimeStamp::SetDisplayTimeZone(displayZone);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        // For English the catalogue may be absent, since the sources are already the English
        // texts.
        QVERIFY(language == QLatin1String("en") || translators.missing().isEmpty());
        const QString shown = RecordTexts::shown(stored);
        QVERIFY2(shown.contains(shownTime), qPrintable(shown));
        // Tests both directions at once: the label stands there in English and must be gone in
        // every other language, even where the time is kept as stored.
        QCOMPARE(shown.contains(QLatin1String("Started At")), language == QLatin1String("en"));
    }

    // A text that no row matches, and a row's text in English, are shown as
    // stored; so is a moment's place that holds no moment with its zone.
    void shownAsStored()
    {
        // The first is no date at all, the second lacks the "Z" that names its zone, and the third
        // has no time of day. This runs without translators, where a recognised moment would be
        // the one reason for the text to change.
        for (const QString& value :
             {QStringLiteral("noon"), QStringLiteral("2026-12-30T10:00:00.000"), QStringLiteral("2026-12-30")}) {
            const QString stored = QString::fromLatin1(CustodyText::CaptureLate).arg(value);
            QCOMPARE(RecordTexts::shown(stored), stored);
        }
        const InterfaceTranslators translators(QStringLiteral("de"), {QLatin1String(Catalogues::Library)});
        // "page load succeeded" differs from a row's text in one capital letter, so matching heeds
        // the case. The empty text has to come back empty.
        for (const QString& stored :
             {QStringLiteral("Some tool's own words"), QStringLiteral("page load succeeded"), QString()})
            QCOMPARE(RecordTexts::shown(stored), stored);
        // Event types have a table of their own, and a name it does not hold is returned as it is,
        // also with German installed.
        QCOMPARE(RecordTexts::eventType(QStringLiteral("Custom")), QStringLiteral("Custom"));
    }

    // Every row and event type has its translation in every catalogue, with
    // the row's values; each value number stands once in a row, and no two
    // values stand side by side.
    void everyRowInEveryCatalogue_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : TranslatedLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyRowInEveryCatalogue()
    {
        QFETCH(QString, language);
        // The catalogue is loaded but not installed, so each lookup asks this one alone.
        // QTranslator returns an empty text where it has no entry, which the check below needs;
        // QCoreApplication would return the source.
        QTranslator catalogue;
        QVERIFY(catalogue.load(QLatin1String(Catalogues::Library) + language, QLatin1String(Catalogues::Folder)));
        static const QRegularExpression number(QStringLiteral("%([1-9])"));
        for (const StoredTextTable::Table* table : {&RecordTexts::table(), &RecordTexts::eventTypeTable()}) {
            for (const StoredTextTable::Row& row : table->rows()) {
                const QString source = QString::fromUtf8(row.source);
                const QString translated = catalogue.translate(row.context, row.source);
                QVERIFY2(!translated.isEmpty(), qPrintable(QLatin1String(row.context) + QLatin1Char(' ') + source));
                // The numbers are compared as sorted lists. A translation may put "%2" before
                // "%1", but one that drops a value or uses it twice gives another list and fails.
                QStringList numbers;
                for (const QRegularExpressionMatch& match : number.globalMatch(source))
                    numbers << match.captured(1);
                QStringList translatedNumbers;
                for (const QRegularExpressionMatch& match : number.globalMatch(translated))
                    translatedNumbers << match.captured(1);
                numbers.sort();
                translatedNumbers.sort();
                QCOMPARE(translatedNumbers, numbers);
                // removeDuplicates() returns how many entries it took out, so zero means that each
                // number stands once. It changes the list and therefore comes after the
                // comparison.
                QCOMPARE(numbers.removeDuplicates(), qsizetype(0));
                const StoredTextTable::Pattern pattern = StoredTextTable::pattern(row.source);
                // The first and the last piece may be empty, as in "%1 saved", whose value stands
                // at the start. An empty piece in between would mean "%1%2", where nothing tells
                // where the first value ends.
                for (qsizetype i = 1; i + 1 < pattern.pieces.size(); ++i)
                    QVERIFY2(!pattern.pieces.at(i).isEmpty(), row.source);
            }
        }
    }

    // Every event type of the chain of custody is a row, and no row takes a
    // stored text meant for another.
    void everyEventTypeAndRowItsOwn()
    {
        const QMetaEnum types = QMetaEnum::fromType<Enums::EventType>();
        // The name of the enumerator is looked up as the stored text, so a new event type fails
        // here until the table has a row for it.
        for (int index = 0; index < types.keyCount(); ++index)
            QVERIFY2(RecordTexts::eventTypeTable().rowOf(QLatin1String(types.key(index))) >= 0, types.key(index));
        const StoredTextTable::Table& table = RecordTexts::table();
        for (std::size_t i = 0; i < table.rows().size(); ++i) {
            const QString source = QString::fromUtf8(table.rows()[i].source);
            // Its own source, with each value as a word, finds the row itself.
            QString stored = source;
            // "%2 of %1" becomes "v2 of v1", a text as a session could have stored it. If a wider
            // row also fits it and is found instead, the index differs and the test names the
            // conflict.
            stored.replace(QRegularExpression(QStringLiteral("%([1-9])")), QStringLiteral("v\\1"));
            QCOMPARE(table.rowOf(stored), int(i));
        }
    }

    // The stored texts that the code writes have their rows: every constant of
    // RecordTexts.h and of the stored reasons' words, and each user action
    // that the windows record.
    void everyStoredTextHasItsRow()
    {
        // Stops here when the source folder is not known; the files below are read at run time and
        // are not part of the test program.
        QVERIFY(!sourceRoot().isEmpty());
        QByteArray constants;
        for (const char* name :
             {"core/records/RecordTexts.h", "core/util/StoredReasons.h", "core/records/WebArchiveTexts.h"}) {
            QFile header(QDir(sourceRoot()).filePath(QLatin1String(name)));
            QVERIFY2(header.open(QIODevice::ReadOnly), name);
            constants += header.readAll();
        }
        // Reads the headers as text. The first group is the context, the second one or more string
        // literals side by side, which C++ joins into one text: "a " followed by "b" has to be
        // compared as "a b". The next expression takes them apart for that.
        static const QRegularExpression constant(
            QStringLiteral("QT_TRANSLATE_NOOP\\(\\s*\"(\\w+)\",\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)"));
        static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
        // Undoes the two escapes \n and \" so that the text from the header equals the one the
        // compiler made of it. A constant that uses another escape needs it added here.
        const auto unescaped = [](QString text) {
            return text.replace(QLatin1String("\\n"), QLatin1String("\n"))
                .replace(QLatin1String("\\\""), QLatin1String("\""));
        };
        int counted = 0;
        for (const QRegularExpressionMatch& match : constant.globalMatch(QString::fromUtf8(constants))) {
            QString source;
            for (const QRegularExpressionMatch& piece : literal.globalMatch(match.captured(2)))
                source += unescaped(piece.captured(1));
            bool found = false;
            // Context and text must both agree, since the catalogues look up a text under its
            // context; the same words under another context do not count.
            for (const StoredTextTable::Row& row : RecordTexts::table().rows())
                found = found ||
                        (QLatin1String(row.context) == match.captured(1) && QString::fromUtf8(row.source) == source);
            QVERIFY2(found, qPrintable(source));
            ++counted;
        }
        // The loop shows that every constant it found has a row. Equal counts add the other
        // direction: a row without a constant in these headers fails, and so does a constant that
        // the expression did not recognise.
        QCOMPARE(std::size_t(counted), RecordTexts::table().rows().size());

        // kalvent.userAction("text", ...), with a choice of two texts, or with
        // "text" + a value: a row's text, or the start of one before a value.
        static const QRegularExpression action(
            QStringLiteral("kalvent\\.userAction\\(\\s*(?:[\\w.]+\\s*\\?\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*:\\s*)?"
                           "\"((?:[^\"\\\\]|\\\\.)*)\"\\s*(\\+|\\.arg|,|\\))"));
        // For a text followed by "+", the value comes right after it, so a row must go on with "%"
        // at that place. "Exit Country: " fits "Exit Country: %1: %2"; "Exit Coun" does not, nor
        // does a row's whole text, after which nothing follows.
        const auto startsRow = [](const QString& start) {
            for (const StoredTextTable::Row& row : RecordTexts::table().rows()) {
                const QString source = QString::fromUtf8(row.source);
                if (source.startsWith(start) && source.mid(start.size(), 1) == QLatin1String("%"))
                    return true;
            }
            return false;
        };
        int actions = 0;
        QDirIterator files(QDir(sourceRoot()).filePath(QStringLiteral("browser/qml")), {QStringLiteral("*.qml")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The file is searched as one text and not line by line, because a call may be spread
            // over several lines.
            for (const QRegularExpressionMatch& match : action.globalMatch(QString::fromUtf8(file.readAll()))) {
                const QString where = file.fileName() + QLatin1String(": ");
                // The first group is filled just where the call chooses between two texts. Then
                // both have to be checked, as either can be stored: this one here, the other
                // below.
                if (match.capturedLength(1) > 0) {
                    const QString first = unescaped(match.captured(1));
                    QVERIFY2(RecordTexts::table().rowOf(first) >= 0, qPrintable(where + first));
                }
                QString text = unescaped(match.captured(2));
                if (match.captured(3) == QLatin1String("+")) {
                    QVERIFY2(startsRow(text), qPrintable(where + text));
                } else {
                    // The call fills the places before the text is stored, so a word is put in for
                    // each and the result is matched like a stored text. With a comma or a bracket
                    // behind it, the text is looked up as it stands.
                    if (match.captured(3) == QLatin1String(".arg"))
                        text.replace(QRegularExpression(QStringLiteral("%([1-9])")), QStringLiteral("value"));
                    QVERIFY2(RecordTexts::table().rowOf(text) >= 0, qPrintable(where + text));
                }
                ++actions;
            }
        }
        // Guards against a sweep that checks nothing: if the folder moves or the calls are written
        // in a way that the expression does not recognise, the loop would end without a single
        // failure.
        QVERIFY(actions > 20);
    }
};

QTEST_GUILESS_MAIN(TestRecordTexts)
#include "tst_record_texts.moc"
