#include "core/library/Catalogues.h"
#include "core/records/Enums.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/SystemVars.h"
#include "core/util/DisplayText.h"

#include <QMetaEnum>
#include <QScopeGuard>
#include <QTest>

using DisplayText::SizeUnit;

namespace {

// Sets the window's language; what it returns sets English back.
auto inLanguage(const QString& language)
{
    SystemVars* vars = SystemVars::GetInstance();
    const QLocale before = vars->locale;
    vars->setLocale(language);
    return qScopeGuard([vars, before] {
        vars->setLocale(QStringLiteral("en"));
        vars->locale = before;
    });
}

} // namespace

class TestDisplayText : public QObject
{
    Q_OBJECT

private slots:
    // Sizes and counts read in the interface language: the unit is translated,
    // the count takes the language's plural form, the digits stay Latin.
    void sizes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // One unit system in every window: a narrow cell's size is in binary
        // units too, its bytes by their symbol.
        QTest::newRow("en short bytes") << "en"
                                        << "short" << qint64(512) << "512 B";
        QTest::newRow("en short MiB") << "en"
                                      << "short" << qint64(1234567) << "1.2 MiB";
        QTest::newRow("de short MiB") << "de"
                                      << "short" << qint64(1572864) << "1,5 MiB";
        QTest::newRow("ar short bytes") << "ar"
                                        << "short" << qint64(0) << "0 بايت";
        QTest::newRow("ar short GiB") << "ar"
                                      << "short" << (qint64(3) << 30) << "3.0 غيبيبايت";
        QTest::newRow("en one byte") << "en"
                                     << "file" << qint64(1) << "1 byte";
        QTest::newRow("en bytes") << "en"
                                  << "file" << qint64(1023) << "1023 bytes";
        QTest::newRow("de one byte") << "de"
                                     << "file" << qint64(1) << "1 Byte";
        QTest::newRow("de bytes") << "de"
                                  << "file" << qint64(0) << "0 Bytes";
        QTest::newRow("ar two") << "ar"
                                << "file" << qint64(2) << "2 بايت";
        QTest::newRow("ar few") << "ar"
                                << "file" << qint64(5) << "5 بايتات";
        QTest::newRow("ar many") << "ar"
                                 << "file" << qint64(11) << "11 بايتًا";
        QTest::newRow("ar hundred") << "ar"
                                    << "file" << qint64(100) << "100 بايت";
        QTest::newRow("en KiB") << "en"
                                << "file" << qint64(1536) << "1.50 KiB";
        QTest::newRow("de MiB") << "de"
                                << "file" << qint64(1048576) << "1,00 MiB";
        QTest::newRow("de large MiB") << "de"
                                      << "file" << qint64(1060000000) << "1.010,89 MiB";
        QTest::newRow("ar MiB") << "ar"
                                << "file" << qint64(1234567) << "1.18 ميبيبايت";
        QTest::newRow("ar KiB") << "ar"
                                << "file" << qint64(1536) << "1.50 كيبيبايت";
        QTest::newRow("ar PiB stays") << "ar"
                                      << "file" << (qint64(1) << 60) << "1024.00 بيبيبايت";
    }

    void sizes()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QVERIFY(translators.missing().isEmpty());
        // The window's language also gives the numbers their separators.
        const auto english = inLanguage(language);
        QCOMPARE(kind == QLatin1String("short") ? DisplayText::shortBinarySize(bytes, 1)
                                                : DisplayText::binarySize(bytes, 2),
                 text);
    }

    // Shown numbers take the separators of the window's language; one written
    // with digits of its own keeps the Latin digits and the C locale's
    // separators, as its Latin-digit form does.
    void decimalsOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en" << 7.77 << "7.77";
        QTest::newRow("de") << "de" << 7.77 << "7,77";
        QTest::newRow("ar") << "ar" << 1234.5 << "1234.50";
        QTest::newRow("unknown code") << "xx" << 7.77 << "7.77";
    }

    void decimalsOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(double, value);
        QFETCH(QString, text);
        const auto english = inLanguage(language);
        QCOMPARE(DisplayText::decimal(value, 2), text);
    }

    // A shown value stands in its isolate, an outside text in a first-strong
    // one; the empty text stays empty and the marks come off again.
    void isolates()
    {
        const QString path = QStringLiteral("/tmp/Downloads/A-1-archive.zip");
        QCOMPARE(DisplayText::leftToRight(path), QStringLiteral("\u2066") + path + QStringLiteral("\u2069"));
        QCOMPARE(DisplayText::firstStrong(QStringLiteral("denied")), QStringLiteral("\u2068denied\u2069"));
        QCOMPARE(DisplayText::leftToRight(QString()), QString());
        QCOMPARE(DisplayText::firstStrong(QString()), QString());
        QCOMPARE(DisplayText::withoutIsolates(QStringLiteral("at ") + DisplayText::leftToRight(path) +
                                              QStringLiteral(": ") + DisplayText::firstStrong(QStringLiteral("x"))),
                 QStringLiteral("at ") + path + QStringLiteral(": x"));
        // The joiners of a value of one piece and the marks that lead the lines
        // of a right-to-left text come off too; a mark inside a line stays.
        QCOMPARE(DisplayText::withoutIsolates(DisplayText::unbroken(QStringLiteral("A-1-archive.zip"))),
                 QStringLiteral("A-1-archive.zip"));
        const QString lines = QStringLiteral("A-1: \u200Fx\n\nFiles: 3");
        QCOMPARE(DisplayText::rightToLeftLines(lines), QStringLiteral("\u200FA-1: \u200Fx\n\u200F\n\u200FFiles: 3"));
        QCOMPARE(DisplayText::withoutIsolates(DisplayText::rightToLeftLines(lines)), lines);
    }

    // The paths and addresses of an outside text stand in their isolates, the
    // brackets and punctuation around them outside; its other words as they are.
    void pathsOfAnOutsideText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an address ending a sentence")
            << "yt-dlp: ERROR: Unsupported URL: https://video.test/watch?v=1."
            << "yt-dlp: ERROR: Unsupported URL: \u2066https://video.test/watch?v=1\u2069.";
        // The rest of a path with spaces is not taken for a path of its own.
        QTest::newRow("a path in brackets and one with a backslash")
            << "copy (/tmp/a b/c.bin) to C:\\x\\y: failed and/or ~/z"
            << "copy (\u2066/tmp/a\u2069 b/c.bin) to \u2066C:\\x\\y\u2069: failed and/or \u2066~/z\u2069";
        QTest::newRow("no path") << "tshark: Permission denied."
                                 << "tshark: Permission denied.";
    }

    void pathsOfAnOutsideText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(DisplayText::pathsIsolated(text), shown);
        QCOMPARE(DisplayText::withoutIsolates(DisplayText::pathsIsolated(text)), text);
    }

    // A mnemonic on a letter of a joined script goes; any other stays.
    void joinedMnemonicsGo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Latin") << "&Save"
                               << "&Save";
        QTest::newRow("Latin inside a word") << "Cu&t"
                                             << "Cu&t";
        QTest::newRow("inside a joined word") << "ا&حفظ"
                                              << "احفظ";
        QTest::newRow("first letter") << "&حسنًا"
                                      << "حسنًا";
        QTest::newRow("second word") << "أظهر الملفّات الم&خفيّة"
                                     << "أظهر الملفّات المخفيّة";
        QTest::newRow("a letter joined on one side") << "&احفظ"
                                                     << "احفظ";
        QTest::newRow("ampersand") << "حفظ && نسخ"
                                   << "حفظ && نسخ";
        QTest::newRow("entity") << "تطبيقات&nbsp;كيوت"
                                << "تطبيقات&nbsp;كيوت";
        QTest::newRow("Latin in an Arabic text") << "&HTML: نص"
                                                 << "&HTML: نص";
        QTest::newRow("none") << "احفظ"
                              << "احفظ";
    }

    void joinedMnemonicsGo()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(InterfaceTranslators::withoutJoinedMnemonic(text), shown);
    }

    // Qt's own Arabic catalogue, as the programs install it, marks no Arabic
    // letter: the file dialog's "&Save" and "File &name:" read whole.
    void qtCatalogueMarksNoJoinedLetter()
    {
        const InterfaceTranslators translators(QStringLiteral("ar"), {});
        if (!translators.hasQtCatalogue())
            QSKIP("Qt has no Arabic catalogue on this machine (qt6-translations-l10n)");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("احفظ"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("اسم الملفّ:"));
        QCOMPARE(QCoreApplication::translate("QGnomeTheme", "&Cancel"), QStringLiteral("ألغِ"));
    }

    void unitsOfEveryLanguage()
    {
        // A unit form that lost its number would show a bare word.
        for (const char* language : {"ar", "de", "es", "fr", "hi", "it", "lt", "pt", "ro", "zh"}) {
            const InterfaceTranslators translators(QLatin1String(language), {QLatin1String(Catalogues::Library)});
            for (int unit = int(SizeUnit::Byte); unit <= int(SizeUnit::Pebibyte); ++unit)
                QVERIFY2(DisplayText::size(QStringLiteral("7.5"), SizeUnit(unit)).contains(QLatin1String("7.5")),
                         language);
        }
    }

    // Stored evidence types are shown translated; the stored spelling is the
    // English text, and a type the table does not know is shown as stored.
    void evidenceTypes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ar Screenshot") << "ar"
                                       << "Screenshot"
                                       << "لقطة شاشة";
        QTest::newRow("ar FileDownload") << "ar"
                                         << "FileDownload"
                                         << "تنزيل ملف";
        QTest::newRow("ar AutoScrollPageshot") << "ar"
                                               << "AutoScrollPageshot"
                                               << "لقطة صفحة مع التمرير التلقائي";
        QTest::newRow("de Pageshot") << "de"
                                     << "Pageshot"
                                     << "Seitenaufnahme";
        QTest::newRow("en Pageshot") << "en"
                                     << "Pageshot"
                                     << "Pageshot";
        QTest::newRow("ar unknown") << "ar"
                                    << "Custom"
                                    << "Custom";
        QTest::newRow("ar other case") << "ar"
                                       << "screenshot"
                                       << "screenshot";
        QTest::newRow("ar empty") << "ar"
                                  << ""
                                  << "";
    }

    void evidenceTypes()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const InterfaceTranslators translators(language, {QLatin1String(Catalogues::Library)});
        QCOMPARE(DisplayText::evidenceType(stored), shown);
    }

    void everyEvidenceTypeTranslated()
    {
        const InterfaceTranslators translators(QStringLiteral("ar"), {QLatin1String(Catalogues::Library)});
        const QMetaEnum types = QMetaEnum::fromType<Enums::EvidenceType>();
        for (int index = 0; index < types.keyCount(); ++index) {
            const QString key = QLatin1String(types.key(index));
            QVERIFY2(DisplayText::evidenceType(key) != key, qPrintable(key));
        }
    }

    // Digits of other scripts read as Latin ones, as in every shown value.
    void latinDigits()
    {
        QCOMPARE(DisplayText::latinDigits(QStringLiteral("١٢٣ ۴۵ ०९ 7")), QStringLiteral("123 45 09 7"));
    }
};

QTEST_GUILESS_MAIN(TestDisplayText)
#include "tst_display_text.moc"
