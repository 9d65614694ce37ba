// The security tools object as a host and its views use it: policy properties
// and their signals, limits, the limit status of a selection, the limit refusal
// of the transform operations, the clipboard (under a virtual X server), and
// the operations reached through the meta-object as QML reaches them.

#include "core/textsecurity/SecurityTools.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

namespace {

// Turns a JSON literal into the object that configureLimits takes. A literal that does not parse,
// or whose root is not an object, yields an empty object, which configureLimits reads as a request
// for the defaults. A typo in a literal therefore shows up as an unexpected default limit, not as
// a parse error.
QJsonObject jsonObject(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Each test builds its own SecurityTools, so a policy, URL or limit set in one test cannot reach
// the next; the system clipboard is the only state that outlives a test. Slots ending in _data
// fill a table, and Qt Test runs the slot of the same name once per row.
class TestSecurityTools : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndInterface()
    {
        SecurityTools tools;
        QVERIFY(tools.canCopy());
        QVERIFY(tools.canPaste());
        QVERIFY(!tools.cyberChefAvailable());
        QCOMPARE(tools.cyberChefUrl(), QString());
        // The whole map is compared, so a missing or an extra key fails as well as a wrong number.
        // A new limit has to be added here. Byte limits are held as qint64, character limits as
        // int.
        QCOMPARE(tools.textLimits(), (QVariantMap{{"transformHashBytes", qint64(4194304)},
                                                  {"analyzeBytes", qint64(1048576)},
                                                  {"externalSearchBytes", qint64(2048)},
                                                  {"dnsHostnameCharacters", 253},
                                                  {"reverseDnsAddressCharacters", 45},
                                                  {"whoisHostnameCharacters", 253}}));
        const QMetaObject* meta = tools.metaObject();
        // indexOfProperty gives -1 for a name that is not declared; the name is passed on as the
        // message so that a failure tells which one is gone.
        for (const char* property : {"canCopy", "canPaste", "cyberChefAvailable", "cyberChefUrl", "textLimits"})
            QVERIFY2(meta->indexOfProperty(property) >= 0, property);
        // Only the policy flag can be written by name. Availability follows from the URL, and the
        // limits change through configureLimits, so both must stay read-only for a view.
        QVERIFY(meta->property(meta->indexOfProperty("canCopy")).isWritable());
        QVERIFY(!meta->property(meta->indexOfProperty("cyberChefAvailable")).isWritable());
        QVERIFY(!meta->property(meta->indexOfProperty("textLimits")).isWritable());
        // indexOfMethod compares against normalised signatures: no spaces, no parameter names, and
        // QString for a const reference. A changed parameter type or count gives -1 here, even if
        // C++ callers would still compile.
        for (const char* method :
             {"clearClipboard()", "setClipboardText(QString)", "securityTextTransform(QString,int)",
              "securityTextTransformResult(QString,int)", "securitySelectedTextLimitStatus(QString)",
              "securityDecodeEncodeTransform(QString,int)", "securityHashTransform(QString,int)",
              "securityTimeTransform(QString,int,QString,int)", "securityCurrentTime(int)",
              "securityAnalyzeTransform(QString,int)", "securityIndicatorsExportDefaultUrl()",
              "securitySaveIndicatorsCsv(QString,QUrl)", "securityInvestigationPreview(QString,int)",
              "securityDnsLookup(QString,bool)", "cancelSecurityDnsLookup(int)"}) {
            const int index = meta->indexOfMethod(method);
            QVERIFY2(index >= 0, method);
            // Method means invokable, as opposed to a slot or a signal, so moving one of these to
            // a slots section fails here.
            QCOMPARE(meta->method(index).methodType(), QMetaMethod::Method);
        }
    }

    // A view calls the operations through the meta-object and reads the map.
    void operationsThroughTheMetaObject()
    {
        SecurityTools tools;
        QVariantMap hash;
        // invokeMethod returns false when no method fits the name and the argument types, so the
        // lookup is checked before the value. Code 0 is MD5, and the value compared below is the
        // digest of the three bytes of "abc".
        QVERIFY(QMetaObject::invokeMethod(&tools, "securityHashTransform", Q_RETURN_ARG(QVariantMap, hash),
                                          Q_ARG(QString, QStringLiteral("abc")), Q_ARG(int, 0)));
        QCOMPARE(hash.value("result").toString(), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        QString current;
        QVERIFY(
            QMetaObject::invokeMethod(&tools, "securityCurrentTime", Q_RETURN_ARG(QString, current), Q_ARG(int, 3)));
        // Code 3 gives whole seconds since the epoch as decimal text. The clock may tick between
        // the two readings, hence the tolerance. Text that is not a number converts to 0 and lands
        // far outside it.
        QVERIFY(qAbs(current.toLongLong() - QDateTime::currentSecsSinceEpoch()) < 60);
        QCOMPARE(tools.property("textLimits").toMap().value("analyzeBytes"), QVariant(qint64(1048576)));
        // setProperty returns true only for a declared property; an unknown name would become a
        // dynamic property and return false. The getter then shows that the write reached the same
        // state that C++ reads.
        QVERIFY(tools.setProperty("canCopy", false));
        QVERIFY(!tools.canCopy());
    }

    void policySignals()
    {
        SecurityTools tools;
        QSignalSpy copy(&tools, &SecurityTools::canCopyChanged);
        QSignalSpy paste(&tools, &SecurityTools::canPasteChanged);
        // Both policies start out true, so these writes change nothing and must stay silent. The
        // summed count catches a stray signal from either one.
        tools.setCanCopy(true);
        tools.setCanPaste(true);
        QCOMPARE(copy.count() + paste.count(), 0);
        // The second identical write must not signal again, so two calls leave a count of one. The
        // spy records during the call itself, so no event loop has to run before the counts are
        // read.
        tools.setCanCopy(false);
        tools.setCanCopy(false);
        tools.setCanPaste(false);
        QCOMPARE(copy.count(), 1);
        QCOMPARE(paste.count(), 1);
        QVERIFY(!tools.canPaste());
    }

    void cyberChefUrl()
    {
        SecurityTools tools;
        QSignalSpy changed(&tools, &SecurityTools::cyberChefUrlChanged);
        // The URL is trimmed before it is stored, and availability follows from the stored text
        // being non-empty.
        tools.setCyberChefUrl(QStringLiteral("  http://127.0.0.1:8000/ \t"));
        QCOMPARE(tools.cyberChefUrl(), QStringLiteral("http://127.0.0.1:8000/"));
        QVERIFY(tools.cyberChefAvailable());
        QCOMPARE(changed.count(), 1);
        // The comparison with the old value uses the trimmed text: this spelling differs from the
        // first argument but equals what is stored, so the count stays at one.
        tools.setCyberChefUrl(QStringLiteral("http://127.0.0.1:8000/"));
        QCOMPARE(changed.count(), 1);
        // Blanks trim to nothing, which clears the URL. That is a real change from the stored
        // address, so the count rises to two.
        tools.setCyberChefUrl(QStringLiteral("   "));
        QCOMPARE(tools.cyberChefUrl(), QString());
        QVERIFY(!tools.cyberChefAvailable());
        QCOMPARE(changed.count(), 2);
    }

    void downloadPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stored");
        // Trimming comes before cleaning: the outer blanks go, "." is dropped, "b/.." cancels out
        // and the last slash is removed, which leaves /tmp/a/c.
        QTest::newRow("trimmed and cleaned") << " /tmp/a/./b/../c/ "
                                             << "/tmp/a/c";
        QTest::newRow("doubled separators") << "/tmp//x"
                                            << "/tmp/x";
        QTest::newRow("blank") << "  "
                               << "";
    }

    void downloadPath()
    {
        QFETCH(QString, path);
        SecurityTools tools;
        tools.setDownloadPath(path);
        QTEST(tools.downloadPath(), "stored");
    }

    void configureLimits()
    {
        SecurityTools tools;
        QSignalSpy changed(&tools, &SecurityTools::textLimitsChanged);
        // Two keys change in one call and give one signal, not one per key.
        tools.configureLimits(jsonObject(R"({"security.limit.analyzeBytes": 100,
                                             "security.limit.dnsHostnameCharacters": 63})"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(tools.textLimits().value("analyzeBytes"), QVariant(qint64(100)));
        QCOMPARE(tools.textLimits().value("dnsHostnameCharacters"), QVariant(63));
        // An empty object restores the defaults, and the signal comes also when
        // nothing changes.
        tools.configureLimits(QJsonObject());
        tools.configureLimits(QJsonObject());
        QCOMPARE(changed.count(), 3);
        QCOMPARE(tools.textLimits().value("analyzeBytes"), QVariant(qint64(1048576)));
    }

    void limitStatus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("transformHash");
        QTest::addColumn<bool>("analyze");
        QTest::addColumn<bool>("externalSearch");
        // Limits below: transform 12, analyze 8, external search 4 bytes.
        QTest::newRow("empty") << QString() << true << true << true;
        // Sizes count UTF-8 bytes, not characters: é takes 2, € takes 3 and 😀 takes 4. Two é make
        // 4 bytes, exactly the external search limit; a limit is inclusive.
        QTest::newRow("external limit exactly") << QStringLiteral("éé") << true << true << true;
        QTest::newRow("external limit plus one") << QStringLiteral("ééa") << true << true << false;
        // 3 + 3 + 1 + 1 = 8 bytes, the analyze limit; the next row has 9.
        QTest::newRow("analyze limit exactly") << QStringLiteral("€€ab") << true << true << false;
        QTest::newRow("analyze limit plus one") << QStringLiteral("€€abc") << true << false << false;
        // Three times 4 bytes is 12, the transform limit. As QString the text has only 6 code
        // units, so a count of units would wrongly pass the analyze limit of 8.
        QTest::newRow("transform limit exactly") << QStringLiteral("😀😀😀") << true << false << false;
        QTest::newRow("transform limit plus one") << QStringLiteral("😀😀😀.") << false << false << false;
    }

    void limitStatus()
    {
        QFETCH(QString, text);
        SecurityTools tools;
        tools.configureLimits(jsonObject(R"({"security.limit.transformHashBytes": 12,
            "security.limit.analyzeBytes": 8, "security.limit.externalSearchBytes": 4})"));
        const QVariantMap status = tools.securitySelectedTextLimitStatus(text);
        // One size, three flags and three limits make seven entries; a further key has to be
        // counted here.
        QCOMPARE(status.size(), 7);
        QCOMPARE(status.value("inputBytes"), QVariant(qint64(text.toUtf8().size())));
        QTEST(status.value("transformHashAllowed").toBool(), "transformHash");
        QTEST(status.value("analyzeAllowed").toBool(), "analyze");
        QTEST(status.value("externalSearchAllowed").toBool(), "externalSearch");
        QCOMPARE(status.value("transformHashLimitBytes"), QVariant(qint64(12)));
        QCOMPARE(status.value("analyzeLimitBytes"), QVariant(qint64(8)));
        QCOMPARE(status.value("externalSearchLimitBytes"), QVariant(qint64(4)));
    }

    void transformLimit_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("text");
        for (const char* operation : {"text", "hash", "decode", "time"}) {
            // 12 bytes in two-byte characters: exactly the limit; one more byte is over.
            QTest::addRow("%s at the limit", operation) << operation << QStringLiteral("éééééé");
            QTest::addRow("%s one byte over", operation) << operation << QStringLiteral("éééééé1");
        }
    }

    // Every transform operation refuses a text one byte over the limit with the
    // same failure, and takes a text of exactly the limit.
    void transformLimit()
    {
        QFETCH(QString, operation);
        QFETCH(QString, text);
        SecurityTools tools;
        tools.configureLimits(jsonObject(R"({"security.limit.transformHashBytes": 12})"));
        SecurityResultMap map;
        // The codes for text, hash and decode (remove white space, SHA-256, hexadecimal encoding)
        // accept any characters, so at the limit a size refusal is the only possible failure.
        if (operation == "text")
            map = tools.securityTextTransformResult(text, 3);
        else if (operation == "hash")
            map = tools.securityHashTransform(text, 2);
        else if (operation == "decode")
            map = tools.securityDecodeEncodeTransform(text, 5);
        else
            map = tools.securityTimeTransform(text, 4, QStringLiteral("en_US"), 0);
        const qint64 size = text.toUtf8().size();
        if (size <= 12) {
            QVERIFY(map.value("errorCode").toString() != QLatin1String("selection_too_large"));
            // "éééééé" is not a time, so the time operation may fail for its own reasons; it only
            // must not blame the size.
            if (operation != "time")
                QCOMPARE(map.value("valid"), QVariant(true));
            return;
        }
        QCOMPARE(map.value("valid"), QVariant(false));
        QCOMPARE(map.value("result"), QVariant(QString()));
        QCOMPARE(map.value("errorCode"), QVariant(QStringLiteral("selection_too_large")));
        // The numbers are separate entries as well as part of the message, so a caller need not
        // parse the text. Six é and a digit make 13 bytes.
        QCOMPARE(map.value("actual"), QVariant(qint64(13)));
        QCOMPARE(map.value("limit"), QVariant(qint64(12)));
        QCOMPARE(map.value("error").toString(), QStringLiteral("Selected text is too large (actual: 13; limit: 12)."));
    }

    void clipboard()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(clipboard);
        SecurityTools tools;
        QVERIFY(tools.setClipboardText(QStringLiteral("hxxps://example[.]com")));
        // The clipboard goes through the window system, so the check is repeated while events are
        // processed, until it matches or times out.
        QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("hxxps://example[.]com"));

        // Not allowed to copy: the clipboard keeps what it had.
        tools.setCanCopy(false);
        QVERIFY(!tools.setClipboardText(QStringLiteral("secret")));
        QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("hxxps://example[.]com"));

        // Clearing does not depend on the copy policy.
        tools.clearClipboard();
        QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), QString());
    }
};

// This main creates a GUI application, without which there is no clipboard to test.
QTEST_MAIN(TestSecurityTools)

#include "tst_securitytools.moc"
