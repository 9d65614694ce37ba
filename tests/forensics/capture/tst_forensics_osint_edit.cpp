// The editor of the investigator's domain rules file on a fixture file with
// members it does not write itself, and the capture engine that reads its result.

#include "core/records/SessionInfo.h"
#include "forensics/capture/DomainSettings.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/OsintEdit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Holds what an editor could easily lose: a key in mixed case, a number among the patterns,
// members beside the tag and patterns, and a second domain without any expander.
const QByteArray RulesFixture = R"json({
    "version": 3,
    "domains": [
        {"News.Example": {"download.enabled": true, "screenshot": {"script.before": "x()"},
                          "expander": {"custom": false,
                                       "generic": {"tag": "span", "regex": ["more", 7], "preload": true}}}},
        {"shop.example": {"js.disabled": true}}
    ]
})json";

// The engine's constructor asks for these callbacks. They do nothing, since the test only queries
// domain settings.
void osintFinalize(const QString&, QObject*) {}
void osintSaveSource(const QString&, const bool&, const bool&, const bool&, QObject*) {}
void osintAddScreenshot(QImage&, const Enums::EvidenceType&, const int&, const bool&, QObject*) {}
void osintStart(QObject*) {}
void osintScrap(const QString&, QObject*) {}

} // namespace

// Each test works on its own copy of the fixture in a temporary folder. Results are mostly read
// back from the file, so that a change held only in the editor's memory does not pass for a saved
// one.
class TestForensicsOsintEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void editsKeepOtherMembers();
    void knownNameSavedInPlace();
    void unparsableFileLeftAlone();
    void failedWriteKeepsFile();
    void engineExpandsAddedDomain();

private:
    // Gives an empty object when the file cannot be opened or parsed, which makes the comparisons
    // in the tests fail instead of crash.
    QJsonObject readRules() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
    // Comparing bytes also notices a rewrite that changes the formatting alone, which a comparison
    // of parsed JSON would miss.
    QByteArray rulesBytes() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file is closed on return, so the bytes are on disk before an editor opens it. A failed
    // check in here leaves this helper, not the test that called it.
    void writeRules(const QByteArray& bytes)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    // The engine is given the folder and not this path, so the file must bear the name the engine
    // looks for.
    QString m_path;
};

void TestForensicsOsintEdit::init()
{
    // Replacing the pointer deletes the previous test's folder with its content.
    m_folder = std::make_unique<QTemporaryDir>();
    m_path = m_folder->filePath(QStringLiteral("osint.user.json"));
    writeRules(RulesFixture);
}

void TestForensicsOsintEdit::editsKeepOtherMembers()
{
    OsintEdit editor(m_path);
    // Names are listed in lower case and in the order of the file, whatever the spelling of the
    // key.
    QCOMPARE(editor.domains(), QStringList({"news.example", "shop.example"}));
    editor.setActiveDomain(QStringLiteral("news.example"));
    // The patterns are shown one per line, and the number 7 appears as text.
    QCOMPARE(editor.activeRegex(), QStringLiteral("more\n7"));
    QCOMPARE(editor.activeTag(), QStringLiteral("span"));
    editor.setActiveDomain(QStringLiteral("shop.example"));
    QCOMPARE(editor.activeRegex(), QString());
    QCOMPARE(editor.activeTag(), QString());

    // Only the generic tag and patterns change; an empty middle line is an item.
    editor.save(QStringLiteral("NEWS.example"), QStringLiteral("button"), QStringLiteral("a\n\nb"));
    QJsonObject rules = readRules();
    QCOMPARE(rules.value("version").toInt(), 3);
    QJsonArray domains = rules.value("domains").toArray();
    QCOMPARE(domains.size(), 2);
    const QJsonObject news = domains.at(0).toObject().value("News.Example").toObject();
    QVERIFY(news.value("download.enabled").toBool());
    QCOMPARE(news.value("screenshot").toObject().value("script.before").toString(), QStringLiteral("x()"));
    const QJsonObject expander = news.value("expander").toObject();
    QCOMPARE(expander.value("custom"), QJsonValue(false));
    const QJsonObject generic = expander.value("generic").toObject();
    QCOMPARE(generic.value("tag").toString(), QStringLiteral("button"));
    QCOMPARE(generic.value("regex").toArray(), QJsonArray({"a", "", "b"}));
    QVERIFY(generic.value("preload").toBool());
    QCOMPARE(domains.at(1), QJsonValue(QJsonObject{{"shop.example", QJsonObject{{"js.disabled", true}}}}));
    {
        // A second editor has to read the file, which shows that joining the stored items by line
        // breaks gives back the saved text.
        OsintEdit reader(m_path);
        reader.setActiveDomain(QStringLiteral("news.example"));
        QCOMPARE(reader.activeRegex(), QStringLiteral("a\n\nb"));
    }

    // A new name replaces the active domain and is stored in lower case.
    editor.setActiveDomain(QStringLiteral("shop.example"));
    QSignalSpy listed(&editor, &OsintEdit::domainsChanged);
    // The entry of shop.example gives way to the new one at the same position. The final line
    // break counts as well: "reply\n" is stored as "reply" and an empty item.
    editor.add(QStringLiteral("Forum.Example"), QStringLiteral("div"), QStringLiteral("reply\n"));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(editor.domains(), QStringList({"news.example", "forum.example"}));
    QCOMPARE(editor.activeDomain(), QStringLiteral("forum.example"));
    QCOMPARE(editor.activeRegex(), QStringLiteral("reply\n"));
    rules = readRules();
    QCOMPARE(rules.value("version").toInt(), 3);
    domains = rules.value("domains").toArray();
    QCOMPARE(domains.size(), 2);
    QVERIFY(domains.at(0).toObject().contains("News.Example"));
    // The whole entry is compared, so js.disabled of the replaced domain must be gone.
    QCOMPARE(domains.at(1).toObject().value("forum.example").toObject(),
             QJsonObject({{"expander", QJsonObject{{"generic", QJsonObject{{"tag", "div"},
                                                                           {"regex", QJsonArray({"reply", ""})}}}}}}));

    editor.remove();
    QCOMPARE(editor.domains(), QStringList{"news.example"});
    // After a removal no other domain becomes active in its place.
    QVERIFY(editor.activeDomain().isEmpty());
    rules = readRules();
    QCOMPARE(rules.value("version").toInt(), 3);
    QCOMPARE(rules.value("domains").toArray().size(), 1);
    QVERIFY(rules.value("domains").toArray().at(0).toObject().contains("News.Example"));
}

void TestForensicsOsintEdit::knownNameSavedInPlace()
{
    OsintEdit editor(m_path);
    editor.setActiveDomain(QStringLiteral("shop.example"));
    QSignalSpy listed(&editor, &OsintEdit::domainsChanged);
    QSignalSpy active(&editor, &OsintEdit::activeDomainChanged);
    const QByteArray before = rulesBytes();
    // An empty name is refused without touching the file.
    editor.add(QString(), QStringLiteral("div"), QStringLiteral("x"));
    QCOMPARE(rulesBytes(), before);

    // The name is already listed, so its own entry is updated, the active shop.example is not
    // replaced and no signal is sent. The empty text becomes one empty item, not an empty list.
    editor.add(QStringLiteral("news.example"), QStringLiteral("p"), QString());
    QCOMPARE(editor.domains(), QStringList({"news.example", "shop.example"}));
    QCOMPARE(editor.activeDomain(), QStringLiteral("shop.example"));
    QCOMPARE(listed.size(), 0);
    QCOMPARE(active.size(), 0);
    const QJsonArray domains = readRules().value("domains").toArray();
    QCOMPARE(domains.size(), 2);
    QCOMPARE(domains.at(0)
                 .toObject()
                 .value("News.Example")
                 .toObject()
                 .value("expander")
                 .toObject()
                 .value("generic")
                 .toObject()
                 .value("regex")
                 .toArray(),
             QJsonArray({""}));
}

void TestForensicsOsintEdit::unparsableFileLeftAlone()
{
    // The JSON breaks off in the middle of an object. Writing anything over it would lose what the
    // investigator could still repair by hand.
    const QByteArray broken = R"({"domains": [{"news.example": {"expander": )";
    writeRules(broken);
    OsintEdit editor(m_path);
    QVERIFY(editor.domains().isEmpty());
    QSignalSpy listed(&editor, &OsintEdit::domainsChanged);
    editor.add(QStringLiteral("forum.example"), QStringLiteral("div"), QStringLiteral("reply"));
    editor.save(QStringLiteral("news.example"), QStringLiteral("div"), QStringLiteral("reply"));
    editor.setActiveDomain(QStringLiteral("news.example"));
    editor.remove();
    QCOMPARE(rulesBytes(), broken);
    QVERIFY(editor.domains().isEmpty());
    QCOMPARE(listed.size(), 0);
}

void TestForensicsOsintEdit::failedWriteKeepsFile()
{
    // Files may grow to no more than 64 bytes: every write of the rules fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered, as a process may raise that again up to the unchanged hard
    // limit.
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process. The guard restores it even when a failed check
    // returns early, so later tests can write their files.
    const auto restore = qScopeGuard([&previous] { setrlimit(RLIMIT_FSIZE, &previous); });

    const QByteArray before = rulesBytes();
    OsintEdit editor(m_path);
    editor.setActiveDomain(QStringLiteral("shop.example"));
    QSignalSpy listed(&editor, &OsintEdit::domainsChanged);
    editor.add(QStringLiteral("forum.example"), QStringLiteral("div"), QStringLiteral("reply"));
    editor.save(QStringLiteral("news.example"), QStringLiteral("div"), QStringLiteral("reply"));
    editor.remove();
    QCOMPARE(rulesBytes(), before);
    // A failed write must also leave the editor's own state as it was: the list, the active domain
    // and, below, the patterns still match the file.
    QCOMPARE(editor.domains(), QStringList({"news.example", "shop.example"}));
    QCOMPARE(editor.activeDomain(), QStringLiteral("shop.example"));
    editor.setActiveDomain(QStringLiteral("news.example"));
    QCOMPARE(editor.activeRegex(), QStringLiteral("more\n7"));
    QCOMPARE(listed.size(), 0);
    // No half-written file may be left beside the rules.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"osint.user.json"});
}

void TestForensicsOsintEdit::engineExpandsAddedDomain()
{
    {
        OsintEdit editor(m_path);
        editor.add(QStringLiteral("Forum.Example"), QStringLiteral("div"), QStringLiteral("reply|answer\nhttps?://x"));
    }
    // The engine gets a pointer to the session, which is declared first and so outlives it.
    SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2026-12-17")};
    Forensics engine(m_folder->path(), osintFinalize, osintSaveSource, osintAddScreenshot, osintStart, osintScrap,
                     &session, nullptr);
    QVERIFY(engine.canExpandComment(QStringLiteral("https://forum.example/thread/1")));
    auto* settings = qobject_cast<DomainSettings*>(engine.getDomainSettings(QStringLiteral("https://forum.example/")));
    // Both are checked before use, because the cast gives null for an object of another type.
    QVERIFY(settings && settings->expander);
    QCOMPARE(settings->expander->tag, QStringLiteral("div"));
    // The lines are joined with "|" into one group. The "|" inside the first line is kept as an
    // alternative of its own, and the slashes of the address are escaped, since a bare one would
    // end the expression.
    QCOMPARE(settings->expander->regex, QStringLiteral("/(reply|answer|https?:\\/\\/x)/gi"));
}

QTEST_MAIN(TestForensicsOsintEdit)
#include "tst_forensics_osint_edit.moc"
