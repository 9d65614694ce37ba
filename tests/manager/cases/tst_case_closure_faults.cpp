// Closures of a case whose acquisitions the project's own sealing made, through
// the controller as the buttons drive it, against the stand-in's time-stamp
// authority, blockchain service and case report service: the closed case
// verifies and a forger's consistent rewrite of it does not (the rewrites and a
// flipped byte come from a small generator of this folder), a second closure
// changes nothing, and a closure killed at any namespace step, or while 7zz
// writes its package, is finished or rolled back at the next start (or the next
// closure) with nothing lost and nothing left behind.
//
// The same program is the child process of the kill-point test: "--close" builds
// the controller over a data folder and closes its case, stopping itself with
// SIGKILL at the chosen namespace step or once 7zz writes the package.

#include "shared/interfacetext/FittedText.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/manager/cases/CasePackageFixture.h"
#include "tests/manager/cases/SealedCaseFixture.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/DrawnText.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/PolledWait.h"
#include "tests/support/TestSupport.h"

#include "core/integrity/IntegrityCheck.h"
#include "core/logging/MessageLog.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/NamespaceStep.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/util/DisplayText.h"
#include "manager/control/KalventController.h"
#include "manager/integrity/IntegrityVerifier.h"
#include "manager/settings/Configuration.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtQuickTest/quicktest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace SealedCaseFixture;

namespace {

const QString Domain = QStringLiteral("closure-faults.test");

// The user folder's entries, Temp beside it and every file's SHA-256.
QMap<QString, QByteArray> dataSnapshot(const QString& dataFolder)
{
    return CasePackageFixture::snapshot(dataFolder);
}

// The recorded archive facts as the controller reads them, from a summary beside
// its folder.
IntegrityCheck::Package recordedPackage(const QString& id, const QString& summary)
{
    QFile file(summary);
    IntegrityCheck::Package package;
    package.id = id;
    if (!file.open(QIODevice::ReadOnly))
        return package;
    const QJsonObject information =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("File information")).toObject();
    package.size = information.value(QStringLiteral("File Size (in bytes)")).toVariant().toLongLong();
    package.hashes = {{IntegrityCheck::Md5Key, information.value(QStringLiteral("MD5 HASH")).toString()},
                      {IntegrityCheck::Sha2Key, information.value(QStringLiteral("SHA2_256 HASH")).toString()},
                      {IntegrityCheck::Sha3Key, information.value(QStringLiteral("SHA3_256 HASH")).toString()}};
    return package;
}

// An outside name (a certificate's subject) isolated for a sentence, joined
// so that no wrapped line parts it.
QString firstStrong(const QString& text)
{
    return QChar(0x2068) + DisplayText::unbroken(text) + QChar(0x2069);
}

// A file name, a path or a fingerprint as the windows show it: one
// left-to-right run, joined so that no wrapped line parts it.
QString isolated(const QString& text)
{
    return DisplayText::leftToRight(DisplayText::unbroken(text));
}

// How the windows name the time stamp of an acquisition's summary.
QString archiveStamp(const QString& id)
{
    return QStringLiteral("the archive of acquisition %1 (%2)")
        .arg(isolated(id), isolated(id + QStringLiteral("-summary.json.tsr")));
}

// What openssl prints of the certificate for the options, after the first "=".
QString certificateField(const QString& certificate, const QStringList& options)
{
    int code = -1;
    const QByteArray output = ManagerTestHost::programOutput(
        QStringLiteral("openssl"),
        QStringList{QStringLiteral("x509"), QStringLiteral("-in"), certificate, QStringLiteral("-noout")} + options,
        &code);
    return code == 0 ? QString::fromUtf8(output).trimmed().section(QLatin1Char('='), 1) : QString();
}

// The child's side.

std::atomic_int killAtStep{0};
std::atomic_int stepsSeen{0};

void stopAtStep(NamespaceStep::Moment, const char*, const QString&)
{
    if (++stepsSeen == killAtStep.load())
        ::raise(SIGKILL);
}

// Stops the process once 7zz writes the encrypted package: from then until the
// package is in place, a folder of the write's own lies beside the case.
void stopWhilePackageIsWritten(const QString& userFolder, const std::atomic_bool* done)
{
    const QStringList writer{CaseId + QStringLiteral(".zip.creating-*.7zz-*")};
    while (!done->load()) {
        if (!QDir(userFolder).entryList(writer, QDir::Dirs | QDir::Hidden).isEmpty())
            ::raise(SIGKILL);
        ::usleep(200);
    }
}

// --close <home> <stand-in address> <data folder> <kill at step, 0 for none, -1
// while 7zz writes the package>
int closeChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (!ManagerTestHost::prepare(arguments.value(2), Domain))
        return 2;
    ManagerTestHost::openMainLog(arguments.value(4) + QStringLiteral("-child-log.txt"));
    setServiceValues(arguments.value(3), Domain);
    ManagerTestHost::Controller host;
    host.session = investigator();
    host.configuration = std::make_unique<Configuration>();
    host.configuration->setDataFolder(arguments.value(4));
    if (!host.build(ManagerTestHost::Controller::Splash::None))
        return 3;
    host->updateStorage();
    host->caseChanged(caseRow(host.controller.get(), CaseId));
    if (!host->selectedCase())
        return 4;
    killAtStep = arguments.value(5).toInt();
    std::atomic_bool closed{false};
    std::thread watcher;
    if (killAtStep < 0)
        watcher = std::thread(stopWhilePackageIsWritten, userFolderOf(arguments.value(4)), &closed);
    NamespaceStep::setObserver(stopAtStep);
    host->closeCase(CasePassword, false);
    NamespaceStep::setObserver(nullptr);
    closed = true;
    if (watcher.joinable())
        watcher.join();
    std::printf("steps %d state %s\n", stepsSeen.load(), qPrintable(host->selectedCase()->state()));
    std::fflush(stdout);
    host.reset();
    return 0;
}

} // namespace

class TestCaseClosureFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    StandinServer m_standin;
    ManagerTestHost::Controller m_host;
    QString m_template; // a data folder with the case as its sealed acquisitions left it

    QString standinAddress() const { return m_standin.url(QString()).toString(); }
    static QString packageOf(const QString& dataFolder)
    {
        return userFolderOf(dataFolder) + QLatin1Char('/') + CaseId + QStringLiteral(".zip");
    }
    static QString databaseOf(const QString& dataFolder)
    {
        return CaseFolderFixture::databasePath(userFolderOf(dataFolder), CaseId);
    }

    // A data folder of its own holding the template, listed by the controller.
    QString freshData(const QString& name)
    {
        const QString data = m_home.filePath(name);
        if (toolCode(QStringLiteral("cp"), {QStringLiteral("-a"), m_template, data}) != 0)
            return QString();
        return data;
    }

    bool showData(const QString& data) { return showCase(m_host, data); }

    // The last message the main window showed (title, text); closes them all.
    QStringList takeMessage() { return ManagerTestHost::takeMessage(m_host->mainWindowObject()); }

    // The controller's integrity check of the whole selected case: record id to
    // its state and the codes and paths of its issues as the verifier logs them;
    // a refused password, logged once at Info, as "password-refused" and the
    // package's name under the case.
    // The details that the dialog shows of each record go to *details.
    QMap<QString, QStringList> verifyWholeCase(const QString& password, QMap<QString, QString>* details = nullptr)
    {
        QMap<QString, QStringList> found;
        QSignalSpy finished(m_host->integrity(), &IntegrityVerifier::finished);
        const qint64 from = ManagerTestHost::logSize();
        if (!m_host->verifyIntegrity(true, password) || !finished.wait(180000))
            return found;
        for (const QVariant& result : m_host->integrity()->results()) {
            const QVariantMap map = result.toMap();
            found[map.value(QStringLiteral("id")).toString()].append(map.value(QStringLiteral("state")).toString());
            if (details)
                details->insert(map.value(QStringLiteral("id")).toString(),
                                DisplayText::withoutIsolates(map.value(QStringLiteral("details")).toString()));
        }
        const QString refusal = QStringLiteral("Integrity verification refused the password given for ");
        for (const QString& line : ManagerTestHost::logText(from).split(QLatin1Char('\n'))) {
            const qsizetype refused = line.indexOf(refusal);
            if (refused >= 0) {
                found[CaseId].append(
                    (line.startsWith(QLatin1String("Info: ")) ? QStringLiteral("password-refused ")
                                                              : QStringLiteral("not at Info ")) +
                    QFileInfo(line.mid(refused + refusal.size()).section(QLatin1Char(' '), 0, 0)).fileName());
                continue;
            }
            const qsizetype at = line.indexOf(QLatin1String("Integrity verification "));
            if (at < 0)
                continue;
            const QStringList words = line.mid(at).split(QLatin1Char(' '));
            if (words.size() >= 5 && found.contains(words.at(2)))
                found[words.at(2)].append(words.at(3) + QLatin1Char(' ') + QFileInfo(words.at(4)).fileName());
        }
        return found;
    }

    // The check as the controller asks for it, with or without the time stamps.
    IntegrityCheck::Result checkDirectly(const QString& data, bool timestamps)
    {
        const QString user = userFolderOf(data);
        IntegrityCheck::Request request;
        request.caseId = CaseId;
        request.caseDirectory = user + QLatin1Char('/') + CaseId;
        request.workRoot = data + QStringLiteral("/Temp");
        request.password = CasePassword;
        request.verifyCasePackage = true;
        request.verifyCaseHashList = true;
        request.wholeCase = true;
        request.verifyTimestamps = timestamps;
        request.casePackage = recordedPackage(CaseId, request.caseDirectory + QStringLiteral("-summary.json"));
        for (const QString& id : AcquisitionIds)
            request.acquisitions.append(
                recordedPackage(id, request.caseDirectory + QLatin1Char('/') + id + QStringLiteral("-summary.json")));
        return IntegrityCheck::run(request, std::make_shared<std::atomic_bool>(false), {}, {}, {}, {});
    }

    QString acquisitionMark(const QString& id) const
    {
        return SealedCaseFixture::acquisitionMark(m_host.controller.get(), id);
    }

    // The package imported into a fresh data folder of that name; whether the
    // case was imported.
    bool importInto(const QString& name, const QString& file)
    {
        const QString target = m_home.filePath(name);
        QDir().mkpath(userFolderOf(target));
        QDir().mkpath(target + QStringLiteral("/Temp"));
        m_host.configuration->setDataFolder(target);
        m_host->updateStorage();
        if (!m_host->selectImportCase(QUrl::fromLocalFile(file).toString()) || !m_host->importNeedPassword())
            return false;
        return m_host->importCase(CasePassword);
    }

    // The import's message opened as the main window shows it, and what of it is
    // laid out wrong: its text under the pop-up's scroll bar, a wrapped line
    // that starts inside one of the values, or a value that a right-to-left
    // line does not read as one run from the left.
    QStringList shownApart(const QStringList& values)
    {
        QObject* window = m_host->mainWindowObject();
        ManagerTestHost::takeMessage(window);
        if (!QMetaObject::invokeMethod(window, "showError"))
            return {QStringLiteral("no message shown")};
        QObject* popup = nullptr;
        if (!QTest::qWaitFor([&] { return (popup = ManagerTestHost::shownPopup(window, "confirmation")) != nullptr; },
                             10000))
            return {QStringLiteral("no pop-up")};
        const auto closed = qScopeGuard([window] { ManagerTestHost::takeMessage(window); });
        QQuickItem* text = ManagerTestHost::findItem(popup, QStringLiteral("confirmationText"));
        QQuickItem* view = ManagerTestHost::findItem(popup, QStringLiteral("confirmationTextView"));
        if (!text || !view || !QQuickTest::qWaitForPolish(text->window()))
            return {QStringLiteral("no text")};
        QStringList faults;
        const QRectF shownArea = text->mapRectToItem(view, QRectF(0, 0, text->width(), text->height()));
        for (QQuickItem* child : view->childItems()) {
            if (QByteArray(child->metaObject()->className()).contains("ScrollBar") && child->x() < shownArea.right() &&
                child->x() + child->width() > shownArea.left())
                faults << QStringLiteral("text under the scroll bar");
        }
        const QFont font = text->property("font").value<QFont>();
        // What the view lays out: its text reads back with spaces for its
        // no-break spaces.
        const QString shown =
            FittedText::shown(FittedText::fitValues(text->property("source").toString(), font, text->width()));
        if (QString(shown).replace(QChar(0x00A0), QLatin1Char(' ')) != text->property("text").toString())
            faults << QStringLiteral("not the fitted text: ") + text->property("text").toString();
        const QList<int> starts =
            DrawnText::lineStarts(shown, text->width(), QTextOption::WrapAtWordBoundaryOrAnywhere, font);
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        for (const QString& value : values) {
            const QString joined = DisplayText::unbroken(value);
            if (!shown.contains(joined))
                faults << QStringLiteral("not shown: ") + value;
            for (qsizetype at = shown.indexOf(joined); at >= 0; at = shown.indexOf(joined, at + 1)) {
                for (const int start : starts) {
                    if (start > at && start < at + joined.size())
                        faults << QStringLiteral("%1 parted at %2 of a text %3 wide")
                                      .arg(value)
                                      .arg(start - at)
                                      .arg(text->width());
                }
            }
            for (const QString& line : shown.split(QLatin1Char('\n'))) {
                if (!rightToLeft || !line.contains(joined))
                    continue;
                const QString drawn = DrawnText::leftToRight(line, font).replace(QChar(0x00A0), QLatin1Char(' '));
                if (!drawn.contains(value))
                    faults << QStringLiteral("not one run from the left: ") + value;
                // A sentence's full stop at its left end, against a path's
                // leading "/", would read as a part of it ("./tmp/...").
                else if (drawn.contains(QLatin1Char('.') + value))
                    faults << QStringLiteral("a full stop against the start of: ") + value;
            }
        }
        return faults;
    }

    // The imported case selected and checked whole.
    QMap<QString, QStringList> checkImported()
    {
        m_host->caseChanged(caseRow(m_host.controller.get(), CaseId));
        return verifyWholeCase(CasePassword);
    }

    // The case list's status text of the case.
    QString listedState()
    {
        TableViewModel* model = m_host->caseModel();
        return model->data(model->index(caseRow(m_host.controller.get(), CaseId), 2), Qt::DisplayRole).toString();
    }

    static bool rewrite(const QString& data, const QString& mode, const QString& target = QString())
    {
        return toolCode(QStringLiteral("python3"), {QStringLiteral(REWRITE_SCRIPT), packageOf(data), CasePassword,
                                                    userFolderOf(data), mode, target}) == 0;
    }

    // Runs one closure in a child process; its exit code, -1 when it was killed.
    int closeInChild(const QString& data, int killAt, QByteArray* output) const
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--close"), m_home.path(), standinAddress(), data, QString::number(killAt)});
        if (!child.waitForFinished(180000)) {
            child.kill();
            child.waitForFinished();
            return -2;
        }
        *output = child.readAll();
        if (child.exitStatus() == QProcess::NormalExit)
            return child.exitCode();
        // A killed child leaves its 7zz behind, still writing in the data folder
        // for a while; a closure beside it would meet its files and fail.
        if (!TestSupport::pollUntil([&] { return TestSupport::processesNaming(data).isEmpty(); }, 120000, 100))
            qWarning() << "still running after the child was killed:" << TestSupport::processesNaming(data);
        return -1;
    }

    // What must hold once an interrupted closure was resolved; empty when it all holds.
    QString resolvedProblems(const QString& data)
    {
        QStringList problems;
        const QString user = userFolderOf(data);
        const QString templateUser = userFolderOf(m_template);
        const QString row = QStringLiteral("SELECT Case_ID, Status, ClosureDate, CreationDate FROM Cases;");
        const QString stored = SqliteProgram::run(databaseOf(data), row);
        const QString status = stored.section(QLatin1Char('|'), 1, 1);
        // The case database is compared by its row: a rolled back write changes its bytes.
        const QString caseDatabase = QFileInfo(templateUser).fileName() + QLatin1Char('/') + CaseId + QLatin1Char('/') +
                                     CaseId + QStringLiteral("-DB.sqlite");
        QMap<QString, QByteArray> now = dataSnapshot(data);
        QMap<QString, QByteArray> pristine = dataSnapshot(m_template);
        now.remove(caseDatabase);
        pristine.remove(caseDatabase);
        QStringList names = now.keys();
        if (status == QLatin1String("Open")) {
            // Everything as it was: the sources and nothing else.
            if (stored != SqliteProgram::run(databaseOf(m_template), row))
                problems << QStringLiteral("open, but its row changed: ") + stored;
            if (now != pristine) {
                QStringList differing;
                for (const QString& name : (names + pristine.keys())) {
                    if (now.value(name) != pristine.value(name) && !differing.contains(name))
                        differing.append(name);
                }
                problems << QStringLiteral("open, but changed: ") + differing.join(QStringLiteral(", "));
            }
        } else if (status == QLatin1String("Closed")) {
            if (stored.section(QLatin1Char('|'), 2, 2).toLongLong() <= 0)
                problems << QStringLiteral("closed without a closure date");
            const QString package = packageOf(data);
            if (toolCode(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-p") + CasePassword, package}) !=
                0)
                problems << QStringLiteral("the package does not pass 7zz t");
            // Nothing lost: every file of the case folder is in the package's case archive.
            const QString unpacked = data + QStringLiteral("-unpacked");
            toolCode(QStringLiteral("7zz"),
                     {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-p") + CasePassword,
                      QStringLiteral("-o") + unpacked, package});
            const QString inner = unpacked + QStringLiteral("/inner");
            toolCode(QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + inner,
                                             unpacked + QLatin1Char('/') + CaseId + QStringLiteral("-archive.zip")});
            const QMap<QString, QByteArray> sealed = CasePackageFixture::snapshot(inner);
            const QString prefix = QFileInfo(templateUser).fileName() + QLatin1Char('/') + CaseId + QLatin1Char('/');
            for (auto it = pristine.cbegin(); it != pristine.cend(); ++it) {
                if (!it.key().startsWith(prefix) || it.value() == "dir")
                    continue;
                const QString relative = it.key().mid(prefix.size());
                const bool excluded = relative.contains(QStringLiteral("/Evidences/")) &&
                                      relative.endsWith(QStringLiteral("-summary.json"));
                if (!excluded && sealed.value(relative) != it.value())
                    problems << QStringLiteral("the package lacks ") + relative;
                // What the package leaves out stays in the case folder.
                if (excluded && now.value(it.key()) != it.value())
                    problems << QStringLiteral("the case folder lost ") + relative;
            }
            QDir(unpacked).removeRecursively();
            // Only what a closed case keeps beside and in its case folder.
            for (const QString& name : names) {
                if (!name.startsWith(QFileInfo(user).fileName() + QLatin1Char('/')))
                    continue;
                const QString relative = name.mid(QFileInfo(user).fileName().size() + 1);
                const bool kept = relative == CaseId + QStringLiteral(".zip") ||
                                  relative == CaseId + QStringLiteral("-summary.json") ||
                                  relative == CaseId + QStringLiteral("-summary-json-timestamp.json") ||
                                  relative.startsWith(OtherCaseId) ||
                                  (relative.startsWith(CaseId + QLatin1Char('/')) &&
                                   (now.value(name) == "dir" || relative.endsWith(QStringLiteral("-DB.sqlite")) ||
                                    relative.endsWith(QStringLiteral("-summary.json")) ||
                                    relative.endsWith(QStringLiteral("-summary-json-timestamp.json")) ||
                                    relative.startsWith(CaseId + QStringLiteral("/files/")) ||
                                    relative == CaseId + QStringLiteral("/.hidden"))) ||
                                  relative == CaseId;
                if (!kept)
                    problems << QStringLiteral("left beside the closed case: ") + relative;
            }
        } else {
            problems << QStringLiteral("status ") + status;
        }
        for (const QString& name : names)
            if (name.startsWith(QStringLiteral("Temp/")))
                problems << QStringLiteral("left in Temp: ") + name;
        // The other case is untouched.
        for (auto it = pristine.cbegin(); it != pristine.cend(); ++it)
            if (it.key().contains(OtherCaseId) && now.value(it.key()) != it.value())
                problems << QStringLiteral("the other case changed: ") + it.key();
        return problems.join(QStringLiteral("; "));
    }

private slots:
    void initTestCase()
    {
        // The services first: the children read the same settings file.
        QVERIFY(m_home.isValid());
        const QString unready = startClosureServices(m_home.path(), m_standin, Domain);
        QVERIFY2(unready.isEmpty(), qPrintable(unready));

        // The case: two acquisitions sealed by the sealing, case files, a note, a
        // hidden file; an open case beside it that no closure may touch.
        m_template = m_home.filePath(QStringLiteral("template"));
        const QString failed = makeData(m_template, m_home.path());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        m_host.session = investigator();
        m_host.configuration = std::make_unique<Configuration>();
        m_host.configuration->setDataFolder(m_home.filePath(QStringLiteral("empty")));
        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::None));
    }

    void init() { MessageLog::setLogging(true); }

    void cleanupTestCase()
    {
        m_host.reset();
        m_standin.stop();
        ManagerTestHost::closeMainLog();
    }

    // The closed case verifies; rewriting it consistently, so that every digest
    // agrees, does not: the time stamps of the summaries name the rewrite, and a
    // file added to a folder is reported.
    void closedCaseVerifiesAndARewriteDoesNot()
    {
        const QString data = freshData(QStringLiteral("verify"));
        QVERIFY(showData(data));
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(takeMessage(), QStringList());

        // The case's own record of its seal: the package and the replies it holds.
        const QString sealed = QStringLiteral("%1.zip|package\n%2-summary.json.tsr|timestamp\n%3-summary.json.tsr|"
                                              "timestamp\n%1-summary.json.tsr|timestamp")
                                   .arg(CaseId, AcquisitionIds.at(0), AcquisitionIds.at(1));
        QCOMPARE(SqliteProgram::run(databaseOf(data), QStringLiteral("SELECT Name, Kind FROM CaseSeal ORDER BY Kind, "
                                                                     "Name;")),
                 sealed);

        const QMap<QString, QStringList> intact = verifyWholeCase(CasePassword);
        QCOMPARE(intact.keys(), (QStringList{AcquisitionIds.at(0), AcquisitionIds.at(1), CaseId}));
        for (auto it = intact.cbegin(); it != intact.cend(); ++it)
            QVERIFY2(it.value() == QStringList{QStringLiteral("verified")}, qPrintable(it.value().join(", ")));

        const QString closed = data + QStringLiteral("-closed");
        QVERIFY(toolCode(QStringLiteral("cp"), {QStringLiteral("-a"), data, closed}) == 0);
        const auto restoreClosed = [&] {
            QDir(data).removeRecursively();
            return toolCode(QStringLiteral("cp"), {QStringLiteral("-a"), closed, data}) == 0 && showData(data);
        };
        const QString packageName = CaseId + QStringLiteral(".zip");
        const QString packageChanged = QStringLiteral("hash-mismatch ") + packageName;

        // An image inside the first acquisition changed, with every digest rewritten to match.
        QVERIFY(rewrite(data, QStringLiteral("file"), AcquisitionIds.first() + QLatin1Char(':') + ChangedFile));
        for (const IntegrityCheck::Record& record : checkDirectly(data, false).records)
            QVERIFY2(record.status == IntegrityCheck::Status::Verified, qPrintable(record.name));
        QVERIFY(showData(data));
        const QMap<QString, QStringList> rewritten = verifyWholeCase(CasePassword);
        QCOMPARE(rewritten.value(CaseId),
                 (QStringList{QStringLiteral("altered"), QStringLiteral("size-mismatch ") + packageName, packageChanged,
                              packageChanged, packageChanged,
                              QStringLiteral("timestamp-mismatch ") + CaseId + QStringLiteral("-summary.json")}));
        QCOMPARE(
            rewritten.value(AcquisitionIds.first()),
            (QStringList{QStringLiteral("altered"), QStringLiteral("timestamp-mismatch ") + AcquisitionIds.first() +
                                                        QStringLiteral("-summary.json")}));
        QCOMPARE(rewritten.value(AcquisitionIds.at(1)), QStringList{QStringLiteral("verified")});

        // The time stamps removed as well, the case hash list rewritten not to name
        // the acquisition's: the case's records still name both replies.
        for (const QString& mode : {QStringLiteral("unstamp"), QStringLiteral("unlist")}) {
            QVERIFY(restoreClosed());
            QVERIFY(rewrite(data, mode, AcquisitionIds.first()));
            const QMap<QString, QStringList> unstamped = verifyWholeCase(CasePassword);
            const QStringList found = unstamped.value(CaseId) + unstamped.value(AcquisitionIds.first());
            QVERIFY2(
                found.contains(QStringLiteral("missing-timestamp ") + CaseId + QStringLiteral("-summary.json.tsr")),
                qPrintable(mode + ": " + found.join(", ")));
            QVERIFY2(found.contains(QStringLiteral("missing-timestamp ") + AcquisitionIds.first() +
                                    QStringLiteral("-summary.json.tsr")),
                     qPrintable(mode + ": " + found.join(", ")));
            QVERIFY2(found.contains(packageChanged), qPrintable(found.join(", ")));
            QCOMPARE(unstamped.value(CaseId).value(0), QStringLiteral("altered"));
        }

        // One byte of an acquisition's report, or of its archive, changed inside
        // the case archive and its case hash-list line rewritten to match: the
        // check names each by its path in the package, never by the path of its
        // own copy, which is gone once it ends.
        for (const QString& changed : {AcquisitionIds.first() + QStringLiteral("-report.pdf"),
                                       AcquisitionIds.first() + QStringLiteral("-archive.zip")}) {
            QVERIFY(restoreClosed());
            QVERIFY(rewrite(data, QStringLiteral("report"), AcquisitionIds.first() + QLatin1Char(':') + changed));
            QMap<QString, QString> details;
            const QMap<QString, QStringList> found = verifyWholeCase(CasePassword, &details);
            QCOMPARE(found.value(AcquisitionIds.first()).value(0), QStringLiteral("altered"));
            const QString named = details.value(AcquisitionIds.first());
            QVERIFY2(named.contains(QStringLiteral("Hash mismatch (recorded / actual): ") + CaseId +
                                    QStringLiteral("-archive.zip/") + changed + QLatin1Char('\n')),
                     qPrintable(named));
            QVERIFY2(!named.contains(QStringLiteral("integrity-")) && !named.contains(data), qPrintable(named));
        }

        // One byte of the package's central directory, which no extraction notices.
        QVERIFY(restoreClosed());
        QVERIFY(rewrite(data, QStringLiteral("flipcd")));
        for (const IntegrityCheck::Record& record : checkDirectly(data, true).records)
            QVERIFY2(record.status == IntegrityCheck::Status::Verified, qPrintable(record.name));
        QCOMPARE(verifyWholeCase(CasePassword).value(CaseId),
                 (QStringList{QStringLiteral("altered"), packageChanged, packageChanged, packageChanged}));

        // A file added to an acquisition's folder inside the case archive.
        QVERIFY(restoreClosed());
        QVERIFY(rewrite(data, QStringLiteral("add"), AcquisitionIds.at(1)));
        QVERIFY(showData(data));
        const QMap<QString, QStringList> added = verifyWholeCase(CasePassword);
        QCOMPARE(added.value(CaseId).value(0), QStringLiteral("altered"));
        QVERIFY2(added.value(CaseId).contains(QStringLiteral("unrecorded-file added.txt")),
                 qPrintable(added.value(CaseId).join(", ")));
        QVERIFY(added.value(CaseId).contains(QStringLiteral("timestamp-mismatch ") + CaseId +
                                             QStringLiteral("-summary.json")));

        // One byte flipped in the encrypted package: altered with its password, and
        // without the right one too, its own digests tell; the password is asked for.
        QVERIFY(restoreClosed());
        QVERIFY(rewrite(data, QStringLiteral("flip")));
        const QMap<QString, QStringList> flipped = verifyWholeCase(CasePassword);
        QCOMPARE(flipped.value(CaseId).value(0), QStringLiteral("altered"));
        QVERIFY2(flipped.value(CaseId).contains(QStringLiteral("archive-error ") + CaseId + QStringLiteral(".zip")),
                 qPrintable(flipped.value(CaseId).join(", ")));
        // A refused password reaches the log with the log switch off.
        MessageLog::setLogging(false);
        const QMap<QString, QStringList> wrong = verifyWholeCase(QStringLiteral("wrong"));
        QCOMPARE(wrong.value(CaseId), (QStringList{QStringLiteral("altered"), packageChanged, packageChanged,
                                                   packageChanged, QStringLiteral("password-refused ") + packageName}));
        QVERIFY(!m_host->integrity()->passwordRefused());
        QVERIFY(restoreClosed());
        QCOMPARE(verifyWholeCase(QStringLiteral("wrong")).value(CaseId),
                 (QStringList{QStringLiteral("incomplete"), QStringLiteral("password-refused ") + packageName}));
        QVERIFY(m_host->integrity()->passwordRefused());
        MessageLog::setLogging(true);
    }

    // One byte of a sealed acquisition's archive, or of its report, changed in
    // the open case after its sealing: the closure compares each acquisition
    // with its summary first, and stops before anything is written, the case
    // open, its files as they were; it names the acquisition, the file and both
    // digests, audits the refusal and marks the acquisition and the case as a
    // check marks them. Put back, the case closes and verifies.
    void changedAcquisitionFileStopsTheClosure_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("archive") << QStringLiteral("-archive.zip");
        QTest::newRow("report") << QStringLiteral("-report.pdf");
    }

    void changedAcquisitionFileStopsTheClosure()
    {
        QFETCH(QString, suffix);
        const QString data = freshData(QStringLiteral("changed") + suffix);
        QVERIFY(showData(data));
        const QString id = AcquisitionIds.at(1);
        const QString file = userFolderOf(data) + QLatin1Char('/') + CaseId + QLatin1Char('/') + id + suffix;
        QFile original(file);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray sealed = original.readAll();
        original.close();
        QVERIFY(sealed.size() > 1000);
        QByteArray changed = sealed;
        changed[changed.size() / 2] = char(changed.at(changed.size() / 2) ^ 0x01);
        QVERIFY(ManagerTestHost::writeFile(file, changed));
        const QMap<QString, QByteArray> before = dataSnapshot(data);
        const QString row = QStringLiteral("SELECT Status, ClosureDate FROM Cases;");
        const QString stored = SqliteProgram::run(databaseOf(data), row);
        const qint64 from = ManagerTestHost::logSize();

        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Open"));
        QCOMPARE(SqliteProgram::run(databaseOf(data), row), stored);
        QCOMPARE(dataSnapshot(data), before);
        QCOMPARE(takeMessage(), QStringList());
        const QStringList told = ManagerTestHost::takeWarnings(m_host->mainWindowObject());
        QCOMPARE(told.value(0), QStringLiteral("CASE NOT CLOSED"));
        const QString text = DisplayText::withoutIsolates(told.value(1));
        QVERIFY2(text.contains(QStringLiteral("Acquisition ") + id + QStringLiteral(":\n")), qPrintable(text));
        const QList<std::pair<QString, QCryptographicHash::Algorithm>> digests{
            {QStringLiteral("MD5"), QCryptographicHash::Md5},
            {QStringLiteral("SHA2_256"), QCryptographicHash::Sha256},
            {QStringLiteral("SHA3_256"), QCryptographicHash::Sha3_256}};
        // The file named once, its three digests under it.
        QCOMPARE(text.count(QStringLiteral("Hash mismatch (recorded / actual): %1\n").arg(file)), 1);
        for (const auto& [name, algorithm] : digests) {
            const auto hex = [algorithm = algorithm](const QByteArray& bytes) {
                return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
            };
            const QString lines = QStringLiteral("%1 recorded: %2\n%1 actual: %3").arg(name, hex(sealed), hex(changed));
            QVERIFY2(text.contains(lines), qPrintable(name + QLatin1Char('\n') + text));
        }
        QVERIFY2(!text.contains(AcquisitionIds.first()), qPrintable(text));

        // The refusal in the case's records: the audit names the acquisition and
        // the file, and the rows are marked as the acquisition's check marks them.
        QCOMPARE(ManagerTestHost::commands(from, QStringLiteral("closeCase")),
                 (QStringList{QStringLiteral("closeCase requested"),
                              QStringLiteral("closeCase blocked_altered_acquisition")}));
        const QList<QJsonObject> refusals = ManagerTestHost::auditRecords(from, QStringLiteral("case_closure_refused"));
        QCOMPARE(refusals.size(), 1);
        const QJsonObject& refused = refusals.first();
        QCOMPARE(refused.value(QStringLiteral("caseId")).toString(), CaseId);
        const QJsonArray acquisitions = refused.value(QStringLiteral("acquisitions")).toArray();
        QCOMPARE(acquisitions.size(), 1);
        QCOMPARE(acquisitions.first().toObject().value(QStringLiteral("acquisitionId")).toString(), id);
        QCOMPARE(acquisitions.first().toObject().value(QStringLiteral("files")).toArray(), QJsonArray{file});
        QCOMPARE(listedState(), QStringLiteral("Open (Content altered)"));
        QCOMPARE(acquisitionMark(id), QStringLiteral(" (Altered)"));
        QCOMPARE(acquisitionMark(AcquisitionIds.first()), QString());
        const QString caseFolder = userFolderOf(data) + QLatin1Char('/') + CaseId;
        QCOMPARE(m_host->integrity()->alteredFiles(caseFolder, id), QStringList{file});

        // Put back as sealed: the case closes, its comparison clearing the
        // mark (the closed case is not shown altered), and it verifies.
        QVERIFY(ManagerTestHost::writeFile(file, sealed));
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        QCOMPARE(takeMessage(), QStringList());
        QCOMPARE(acquisitionMark(id), QString());
        QCOMPARE(listedState(), QStringLiteral("Closed"));
        QCOMPARE(m_host->integrity()->alteredFiles(caseFolder, id), QStringList());
        const QMap<QString, QStringList> verified = verifyWholeCase(CasePassword);
        QCOMPARE(verified.keys(), (QStringList{AcquisitionIds.at(0), AcquisitionIds.at(1), CaseId}));
        for (auto it = verified.cbegin(); it != verified.cend(); ++it)
            QVERIFY2(it.value() == QStringList{QStringLiteral("verified")}, qPrintable(it.value().join(", ")));
        QCOMPARE(acquisitionMark(id), QString());
        QCOMPARE(listedState(), QStringLiteral("Closed"));
    }

    // The package that the closure made, imported on another machine: it imports
    // as a closed case and verifies; rewritten consistently it is imported with
    // the integrity warning (its summary's time stamp fails, or is missing, and
    // then its integrity check does not verify it either); with a root entry of
    // another case it is refused and the other machine's user folder stays as it
    // was.
    void closedPackageImportsElsewhere()
    {
        const QString source = freshData(QStringLiteral("import-source"));
        QVERIFY(showData(source));
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        const QString packages = m_home.filePath(QStringLiteral("import-packages"));
        QVERIFY(QDir().mkpath(packages));
        const QString package = packages + QLatin1Char('/') + CaseId + QStringLiteral(".zip");
        QVERIFY(QFile::copy(packageOf(source), package));

        QVERIFY(importInto(QStringLiteral("import-target"), package));
        QCOMPARE(m_host->importError(), QString());
        QVERIFY(caseRow(m_host.controller.get(), CaseId) >= 0);
        QCOMPARE(SqliteProgram::run(databaseOf(m_home.filePath(QStringLiteral("import-target"))),
                                    QStringLiteral("SELECT Status FROM Cases;")),
                 QStringLiteral("Closed"));
        // The imported case records the package it came from.
        QCOMPARE(SqliteProgram::run(databaseOf(m_home.filePath(QStringLiteral("import-target"))),
                                    QStringLiteral("SELECT Name, Size FROM CaseSeal WHERE Kind = 'package';")),
                 CaseId + QStringLiteral(".zip|") + QString::number(QFileInfo(package).size()));
        const QString stampsOf = archiveStamp(AcquisitionIds.first());
        const QString caseStamp = CaseId + QStringLiteral("-summary.json.tsr");
        const QString caseSummaryStamp = QStringLiteral("the case summary (%1)").arg(isolated(caseStamp));
        const QMap<QString, QStringList> imported = checkImported();
        QCOMPARE(imported.keys(), (QStringList{AcquisitionIds.at(0), AcquisitionIds.at(1), CaseId}));
        for (auto it = imported.cbegin(); it != imported.cend(); ++it)
            QVERIFY2(it.value() == QStringList{QStringLiteral("verified")}, qPrintable(it.value().join(", ")));

        // One byte of an acquisition's report changed, its case hash-list line and
        // the case summaries rewritten to match, the case's time stamps left out:
        // nothing proves the package, so neither the import nor its check vouch for it.
        const QString reportSource = m_home.filePath(QStringLiteral("import-report"));
        QVERIFY(toolCode(QStringLiteral("cp"), {QStringLiteral("-a"), source, reportSource}) == 0);
        QVERIFY(rewrite(reportSource, QStringLiteral("report"), AcquisitionIds.first()));
        const QString reported = packages + QStringLiteral("/report/") + CaseId + QStringLiteral(".zip");
        QVERIFY(QDir().mkpath(QFileInfo(reported).path()) && QFile::copy(packageOf(reportSource), reported));
        // Imported, with its warning: the case is listed.
        QVERIFY(importInto(QStringLiteral("import-report-target"), reported));
        QCOMPARE(m_host->importErrorTitle(), QStringLiteral("Integrity Check Error"));
        // The acquisition's report differs from its summary: the acquisition is
        // found altered, with the file that its review names.
        QCOMPARE(m_host->integrity()->alteredFiles(
                     userFolderOf(m_home.filePath(QStringLiteral("import-report-target"))) + QLatin1Char('/') + CaseId,
                     AcquisitionIds.first()),
                 QStringList{AcquisitionIds.first() + QStringLiteral("-report.pdf")});
        const QString caseSummaryRequest =
            QStringLiteral("the case summary (%1)").arg(isolated(CaseId + QStringLiteral("-summary.json.tsq")));
        for (const QString& missing : {caseSummaryRequest, caseSummaryStamp})
            QVERIFY2(m_host->importError().contains(QStringLiteral("RFC 3161 time stamp missing: ") + missing),
                     qPrintable(m_host->importError()));
        QVERIFY(caseRow(m_host.controller.get(), CaseId) >= 0);
        const QStringList reportCheck = checkImported().value(CaseId);
        QVERIFY2(!reportCheck.isEmpty() && reportCheck.first() != QLatin1String("verified") &&
                     reportCheck.contains(QStringLiteral("missing-timestamp ") + caseStamp),
                 qPrintable(reportCheck.join(", ")));

        // The acquisition's time stamps removed, the case archive and summaries
        // rewritten to match: the case hash list still names the reply.
        const QString unstampedSource = m_home.filePath(QStringLiteral("import-unstamped"));
        QVERIFY(toolCode(QStringLiteral("cp"), {QStringLiteral("-a"), source, unstampedSource}) == 0);
        QVERIFY(rewrite(unstampedSource, QStringLiteral("unstamp"), AcquisitionIds.first()));
        const QString unstamped = packages + QStringLiteral("/unstamped/") + CaseId + QStringLiteral(".zip");
        QVERIFY(QDir().mkpath(QFileInfo(unstamped).path()) && QFile::copy(packageOf(unstampedSource), unstamped));
        QVERIFY(importInto(QStringLiteral("import-unstamped-target"), unstamped));
        QCOMPARE(m_host->importErrorTitle(), QStringLiteral("Integrity Check Error"));
        QVERIFY2(m_host->importError().contains(QStringLiteral("RFC 3161 time stamp missing: ") + stampsOf),
                 qPrintable(m_host->importError()));
        QVERIFY(caseRow(m_host.controller.get(), CaseId) >= 0);

        // Rewritten with every digest matching: the time stamp tells.
        QVERIFY(rewrite(source, QStringLiteral("file"), AcquisitionIds.first() + QLatin1Char(':') + ChangedFile));
        const QString rewritten = packages + QStringLiteral("/rewritten/") + CaseId + QStringLiteral(".zip");
        QVERIFY(QDir().mkpath(QFileInfo(rewritten).path()) && QFile::copy(packageOf(source), rewritten));
        QVERIFY(importInto(QStringLiteral("import-rewritten"), rewritten));
        QCOMPARE(m_host->importErrorTitle(), QStringLiteral("Integrity Check Error"));
        QVERIFY2(m_host->importError().contains(QStringLiteral("RFC 3161 time stamp does not verify: ") + stampsOf),
                 qPrintable(m_host->importError()));
        QVERIFY(caseRow(m_host.controller.get(), CaseId) >= 0);

        // A root entry named for another case: refused, nothing written.
        const QString hostile = packages + QStringLiteral("/hostile/") + CaseId + QStringLiteral(".zip");
        QVERIFY(QDir().mkpath(QFileInfo(hostile).path()) && QFile::copy(package, hostile));
        const QString entry =
            m_home.filePath(QStringLiteral("import-hostile-entry/")) + OtherCaseId + QStringLiteral("-archive.zip");
        QVERIFY(ManagerTestHost::writeFile(entry, "a forged package of the other case"));
        QCOMPARE(toolCode(QStringLiteral("7zz"), {QStringLiteral("a"), QStringLiteral("-tzip"),
                                                  QStringLiteral("-p") + CasePassword, hostile, entry}),
                 0);
        const QString victim = freshData(QStringLiteral("import-victim"));
        QDir(userFolderOf(victim) + QLatin1Char('/') + CaseId).removeRecursively();
        const QMap<QString, QByteArray> before = dataSnapshot(victim);
        m_host.configuration->setDataFolder(victim);
        m_host->updateStorage();
        // Refused for its names before any password is asked for.
        QVERIFY(!m_host->selectImportCase(QUrl::fromLocalFile(hostile).toString()));
        QVERIFY2(m_host->importError().startsWith(
                     QStringLiteral("The case package was refused and nothing of it was imported: ")),
                 qPrintable(m_host->importError()));
        QVERIFY(!m_host->importNeedPassword());
        QCOMPARE(dataSnapshot(victim), before);
    }

    // The package carried to a machine that trusts another time-stamp authority:
    // every digest matches and every stamp holds by the signer certificate it
    // carries, so the import and the check name the authority that this machine
    // does not trust and mark nothing altered; trusting the first authority, the
    // same case verifies. A case reply whose signature was damaged, or that is
    // another file's, is altered whichever authority the machine trusts.
    void packageOfAnotherAuthorityIsNoAlteration()
    {
        const QString source = freshData(QStringLiteral("authority-source"));
        QVERIFY(showData(source));
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        const QString packages = m_home.filePath(QStringLiteral("authority-packages"));
        const auto packageCopy = [&](const QString& mode) {
            const QString copy =
                packages + QLatin1Char('/') + mode + QLatin1Char('/') + CaseId + QStringLiteral(".zip");
            if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(packageOf(source), copy))
                return QString();
            if (mode != QLatin1String("carried") &&
                toolCode(QStringLiteral("python3"), {QStringLiteral(REWRITE_SCRIPT), copy, CasePassword, packages, mode,
                                                     AcquisitionIds.first()}) != 0)
                return QString();
            return copy;
        };
        const QString carried = packageCopy(QStringLiteral("carried"));
        const QString unsigned_ = packageCopy(QStringLiteral("unsign"));
        const QString restamped = packageCopy(QStringLiteral("restamp"));
        QVERIFY(!carried.isEmpty() && !unsigned_.isEmpty() && !restamped.isEmpty());

        QString error;
        const QString other = SealingTest::makeOtherAuthority(m_home.path(), &error);
        QVERIFY2(!other.isEmpty(), qPrintable(error));
        const QString runtime = m_home.filePath(QStringLiteral("ts-runtime"));
        const auto trustOwn = qScopeGuard([&] { SealingTest::trustAuthority(m_standin.dataDir(), runtime); });
        QVERIFY(SealingTest::trustAuthority(other, runtime));
        // The signer by the subject and the fingerprint of its certificate, which
        // tell it apart from the authority that this machine trusts.
        const QString signerCertificate = m_standin.dataDir() + QStringLiteral("/tsa.pem");
        const QString signer =
            certificateField(signerCertificate, {QStringLiteral("-subject"), QStringLiteral("-nameopt"),
                                                 QStringLiteral("RFC2253,-esc_msb")});
        const QString fingerprint =
            certificateField(signerCertificate, {QStringLiteral("-fingerprint"), QStringLiteral("-sha256")});
        QVERIFY(!signer.isEmpty() && fingerprint.size() == 95);
        QVERIFY(signer != certificateField(other + QStringLiteral("/tsa.pem"),
                                           {QStringLiteral("-subject"), QStringLiteral("-nameopt"),
                                            QStringLiteral("RFC2253,-esc_msb")}));
        const QString signedBy =
            QStringLiteral("%1 (SHA2_256 fingerprint %2)").arg(firstStrong(signer), isolated(fingerprint));
        // What to add is the CA certificate that issued the signer, which the
        // stamps carry: named by its own subject and fingerprint, not the signer's.
        const QString authority = m_standin.dataDir() + QStringLiteral("/ca.pem");
        const QString authorityFingerprint =
            certificateField(authority, {QStringLiteral("-fingerprint"), QStringLiteral("-sha256")});
        QVERIFY(authorityFingerprint.size() == 95 && authorityFingerprint != fingerprint);
        const QString advice =
            QStringLiteral("To trust that authority, add its CA certificate %1 (SHA2_256 fingerprint %2) to %3.")
                .arg(firstStrong(certificateField(authority, {QStringLiteral("-subject"), QStringLiteral("-nameopt"),
                                                              QStringLiteral("RFC2253,-esc_msb")})),
                     isolated(authorityFingerprint),
                     isolated(QDir(runtime).absoluteFilePath(QStringLiteral("cacert.pem"))));
        const auto untrustedLine = [&](const QString& id) {
            const QString stamp = id == CaseId ? QStringLiteral("the case summary (%1)")
                                                     .arg(isolated(CaseId + QStringLiteral("-summary.json.tsr")))
                                               : archiveStamp(id);
            // The stamp's time in the form of every shown moment, left to right.
            return QStringLiteral("RFC 3161 time stamp of an authority that this machine does not trust: "
                                  "%1, signed by %2 at %3")
                .arg(stamp, signedBy, QChar(0x2066));
        };
        const QStringList records{AcquisitionIds.at(0), AcquisitionIds.at(1), CaseId};
        const auto untrustedRecord = [](const QString& id) {
            return QStringList{QStringLiteral("untrusted"),
                               QStringLiteral("timestamp-untrusted ") + id + QStringLiteral("-summary.json")};
        };

        {
            const MessageCapture log;
            QVERIFY(importInto(QStringLiteral("authority-carried"), carried));
            // Each stamp of the other authority is logged once, as the import's warning.
            for (const QString& id : records) {
                const QStringList told =
                    MessageCapture::linesOf(QtWarningMsg).filter(id + QStringLiteral("-summary.json.tsr"));
                QVERIFY2(told.size() == 1 && told.first().contains(fingerprint),
                         qPrintable(told.join(QLatin1Char('\n'))));
            }
        }
        QCOMPARE(m_host->importErrorTitle(), QStringLiteral("Untrusted Time-Stamp Authority"));
        const QString told = m_host->importError();
        QVERIFY2(told.startsWith(QStringLiteral("ATTENTION! The case was imported, but its time stamps do not prove "
                                                "it:\n") +
                                 untrustedLine(CaseId)),
                 qPrintable(told));
        for (const QString& id : AcquisitionIds)
            QVERIFY2(told.contains(untrustedLine(id)), qPrintable(told));
        QVERIFY2(told.endsWith(QLatin1Char('\n') + advice), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("hashes mismatch")) && !told.contains(QStringLiteral("does not verify")),
                 qPrintable(told));
        // As the main window shows it, in English and in Arabic: beside the
        // scroll bar, and no file name, fingerprint or signer's name parted by
        // a wrapped line.
        QStringList whole{CaseId + QStringLiteral("-summary.json.tsr"), signer, fingerprint, authorityFingerprint,
                          QDir(runtime).absoluteFilePath(QStringLiteral("cacert.pem"))};
        for (const QString& id : AcquisitionIds)
            whole << id << id + QStringLiteral("-summary.json.tsr");
        QStringList apart = shownApart(whole);
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1Char('\n'))));
        {
            const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
            const ManagerTestHost::InterfaceLanguage arabic(m_host.engine.get(), QStringLiteral("ar"));
            QVERIFY(arabic.loaded());
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
            QVERIFY(importInto(QStringLiteral("authority-carried-ar"), carried));
            QVERIFY(!m_host->importError().contains(QStringLiteral("time stamp")));
            apart = shownApart(whole);
            QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1Char('\n'))));
        }
        // Listed as what the import found, before any check, and so after it.
        QCOMPARE(listedState(), QStringLiteral("Closed (Untrusted authority)"));
        QMap<QString, QStringList> found = checkImported();
        QCOMPARE(found.keys(), records);
        for (const QString& id : records)
            QCOMPARE(found.value(id), untrustedRecord(id));
        QCOMPARE(m_host->integrity()->outcome(), QStringLiteral("untrusted"));
        QString details;
        for (const QVariant& result : m_host->integrity()->results())
            if (result.toMap().value(QStringLiteral("id")) == CaseId)
                details = result.toMap().value(QStringLiteral("details")).toString();
        QVERIFY2(details.startsWith(untrustedLine(CaseId).section(QStringLiteral(", signed by"), 0, 0)) &&
                     details.contains(QStringLiteral("Signed by %1 at ").arg(signedBy)) && details.endsWith(advice),
                 qPrintable(details));
        QCOMPARE(listedState(), QStringLiteral("Closed (Untrusted authority)"));
        for (QObject* acquisition : m_host->selectedCase()->acquisitions())
            QVERIFY(!acquisition->property("integrityAltered").toBool() &&
                    acquisition->property("integrityUntrusted").toBool());
        // Where the first authority is trusted, the same case verifies.
        QVERIFY(SealingTest::trustAuthority(m_standin.dataDir(), runtime));
        found = checkImported();
        for (const QString& id : records)
            QCOMPARE(found.value(id), QStringList{QStringLiteral("verified")});
        QCOMPARE(listedState(), QStringLiteral("Closed"));

        // A broken case reply is altered on both machines; the acquisitions' hold.
        const QString caseMismatch = QStringLiteral("timestamp-mismatch ") + CaseId + QStringLiteral("-summary.json");
        for (const QString& package : {unsigned_, restamped}) {
            const QString name = QFileInfo(QFileInfo(package).path()).fileName();
            QVERIFY(SealingTest::trustAuthority(other, runtime));
            QVERIFY(importInto(QStringLiteral("authority-") + name, package));
            QCOMPARE(m_host->importErrorTitle(), QStringLiteral("Integrity Check Error"));
            const QString broken = m_host->importError();
            QVERIFY2(broken.contains(QStringLiteral("RFC 3161 time stamp does not verify: the case summary (%1)")
                                         .arg(isolated(CaseId + QStringLiteral("-summary.json.tsr")))) &&
                         broken.contains(untrustedLine(AcquisitionIds.first())) && broken.endsWith(advice) &&
                         !broken.contains(QStringLiteral("hashes mismatch")),
                     qPrintable(broken));
            found = checkImported();
            QCOMPARE(found.value(CaseId), (QStringList{QStringLiteral("altered"), caseMismatch}));
            QCOMPARE(found.value(AcquisitionIds.first()), untrustedRecord(AcquisitionIds.first()));
            QCOMPARE(listedState(), QStringLiteral("Closed (Altered)"));
            QVERIFY(SealingTest::trustAuthority(m_standin.dataDir(), runtime));
            found = checkImported();
            QCOMPARE(found.value(CaseId), (QStringList{QStringLiteral("altered"), caseMismatch}));
            QCOMPARE(found.value(AcquisitionIds.first()), QStringList{QStringLiteral("verified")});
        }

        // The altered case deleted and the intact package imported where it was:
        // listed as that import found it, not as the deleted one was found.
        QCOMPARE(listedState(), QStringLiteral("Closed (Altered)"));
        m_host->deleteCase(QStringLiteral("user"));
        QCOMPARE(caseRow(m_host.controller.get(), CaseId), -1);
        QVERIFY2(importInto(QStringLiteral("authority-restamp"), carried), qPrintable(m_host->importError()));
        QCOMPARE(listedState(), QStringLiteral("Closed"));
        for (QObject* acquisition : m_host->selectedCase()->acquisitions())
            QVERIFY(!acquisition->property("integrityAltered").toBool());
    }

    // A closed case closed again, whatever the view shows, changes nothing and says why.
    void closingAClosedCaseChangesNothing()
    {
        const QString data = freshData(QStringLiteral("twice"));
        QVERIFY(showData(data));
        m_host->closeCase(CasePassword, false);
        QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
        const QMap<QString, QByteArray> closed = dataSnapshot(data);
        const QString date = SqliteProgram::run(databaseOf(data), QStringLiteral("SELECT ClosureDate FROM Cases;"));

        for (const QString& shown : {QStringLiteral("Closed"), QStringLiteral("Open")}) {
            m_host->selectedCase()->setState(shown);
            const qint64 from = ManagerTestHost::logSize();
            m_host->closeCase(CasePassword, false);
            QCOMPARE(takeMessage().value(0), QStringLiteral("CASE NOT OPEN"));
            QCOMPARE(
                ManagerTestHost::commands(from, QStringLiteral("closeCase")),
                (QStringList{QStringLiteral("closeCase requested"), QStringLiteral("closeCase blocked_not_open")}));
            QCOMPARE(dataSnapshot(data), closed);
            QCOMPARE(SqliteProgram::run(databaseOf(data), QStringLiteral("SELECT ClosureDate FROM Cases;")), date);
            QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
            QVERIFY(!m_host->canCloseCase());
        }
    }

    // A closure killed at any of its namespace steps: the next start finishes it
    // or rolls it back, and the next closure of the case closes it.
    void everyKillPointIsFinishedOrRolledBack()
    {
        QByteArray output;
        const QString counting = freshData(QStringLiteral("count"));
        QCOMPARE(closeInChild(counting, 0, &output), 0);
        const int steps = QString::fromUtf8(output).section(QStringLiteral("steps "), 1).section(' ', 0, 0).toInt();
        QVERIFY2(output.contains("state Closed") && steps > 20, output.constData());
        qInfo() << "kill points of a whole closure:" << steps;
        QVERIFY(showData(counting));
        QVERIFY2(resolvedProblems(counting).isEmpty(), qPrintable(resolvedProblems(counting)));

        QStringList outcomes;
        for (int step = 1; step <= steps; ++step) {
            const QString data = freshData(QStringLiteral("kill-%1").arg(step));
            // Every third kill is resolved by the next closure of a case listed
            // before the kill; the others by the next start.
            const bool nextClosure = step % 3 == 0;
            if (nextClosure)
                QVERIFY(showData(data));
            QCOMPARE(closeInChild(data, step, &output), -1);
            if (nextClosure) {
                m_host->closeCase(CasePassword, false);
                takeMessage();
                QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
            } else {
                QVERIFY(showData(data));
            }
            const QString problems = resolvedProblems(data);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("killed at step %1: %2").arg(step).arg(problems)));
            outcomes.append(SqliteProgram::run(databaseOf(data), QStringLiteral("SELECT Status FROM Cases;")));
            QDir(data).removeRecursively();
        }
        qInfo().noquote() << "states after each kill point:" << outcomes.join(QLatin1Char(' '));
        QVERIFY(outcomes.contains(QStringLiteral("Open")));
        QVERIFY(outcomes.contains(QStringLiteral("Closed")));

        // Killed while 7zz writes the package in a folder of its own: neither the
        // next start nor the next closure leaves that folder behind.
        const QStringList writer{CaseId + QStringLiteral(".zip.creating-*.7zz-*")};
        for (const bool nextClosure : {false, true}) {
            const QString data =
                freshData(nextClosure ? QStringLiteral("kill-7zz-closure") : QStringLiteral("kill-7zz"));
            if (nextClosure)
                QVERIFY(showData(data));
            QCOMPARE(closeInChild(data, -1, &output), -1);
            QVERIFY2(!QDir(userFolderOf(data)).entryList(writer, QDir::Dirs).isEmpty(), "no folder of 7zz was left");
            if (nextClosure) {
                m_host->closeCase(CasePassword, false);
                takeMessage();
                QCOMPARE(m_host->selectedCase()->state(), QStringLiteral("Closed"));
            } else {
                QVERIFY(showData(data));
            }
            QCOMPARE(QDir(userFolderOf(data)).entryList(writer, QDir::AllEntries | QDir::Hidden), QStringList());
            const QString problems = resolvedProblems(data);
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
            QDir(data).removeRecursively();
        }
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--close") == 0)
        return closeChild(argc, argv);
    QApplication app(argc, argv);
    TestCaseClosureFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_case_closure_faults.moc"
