// One-page sample reports of a header customisation, read back with
// poppler-utils; the header's logo is told apart by its pixel size.

#include "ReportTestSupport.h"
#include "core/records/SystemVars.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

namespace {

// The pixel size is what sets one logo apart from another here, since the fill colour is the same
// in each. The result is bare base64 text without a data-URI prefix; initTestCase() puts that
// prefix in front as a separate element.
QString samplePng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save() needs a device that is open for writing. The buffer writes straight into
    // bytes, so the array holds the whole PNG once save() returns.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Width x height of every image of the PDF.
QStringList sampleImageSizes(const QString& pdf)
{
    QStringList sizes;
    // The listing starts with a line of column names and a line of dashes, which mid(2) skips
    // below.
    const QStringList lines =
        ReportTest::tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        // Columns are padded with runs of spaces; simplified() shrinks each run to one, so that
        // the split gives one field per column: page, number, type, width, height. A row "1 0
        // image 120 60 ..." becomes "120x60".
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // The size check passes over the empty string left after the last line break. The type
        // check leaves out rows such as "smask", the transparency mask of an image, which would
        // repeat its size.
        if (fields.size() > 4 && fields.at(2) == QLatin1String("image"))
            sizes << fields.at(3) + QLatin1Char('x') + fields.at(4);
    }
    return sizes;
}

} // namespace

// The slots share one temporary folder and the SystemVars singleton. QTest runs them in
// declaration order, and refused() depends on that: it expects a folder without files, while the
// later slots leave their PDFs in it.
class TestReportSample : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // Runs once before the other slots and sets the defaults that the header falls back to.
    // Nothing resets them between tests, so a slot that changes one has to put it back.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        SystemVars* vars = SystemVars::GetInstance();
        vars->appTitle = QStringLiteral("Quorvex");
        vars->wwwPage = QStringLiteral("https://www.quorvex.test/");
        // The default logo: 40 x 30 pixels, unlike any custom logo below.
        vars->appLogo = {QStringLiteral("data:image/png;base64,"), samplePng(40, 30)};
    }

    // Only 0 and 1 are valid kinds, so the first two rows step just outside the range on either
    // side. The last two use a valid kind and fail on the path alone.
    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("category");
        QTest::newRow("category 2") << "two.pdf" << 2;
        QTest::newRow("category -1") << "minus.pdf" << -1;
        QTest::newRow("empty path") << "" << 0;
        QTest::newRow("folder cannot be written") << "missing/folder/x.pdf" << 1;
    }

    void refused()
    {
        QFETCH(QString, name);
        QFETCH(int, category);
        Report report(nullptr, nullptr);
        // filePath() with an empty name would return the folder's own path, so the empty row
        // passes a null string instead.
        const QString path = name.isEmpty() ? QString() : m_folder.filePath(name);
        QVERIFY(!report.CreateCustomizationSampleReport(path, category, ReportCustomization{true, {}, "T", "S"}));
        QVERIFY(path.isEmpty() || !QFile::exists(path));
        // Looks at the whole folder and not just at the requested path, so a partial or temporary
        // file left behind under another name fails the test as well.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), QStringList());
    }

    // Both kinds: title of the document, header texts, footer; a customisation
    // that is switched off draws the default header even with a logo set; a
    // logo that does not decode falls back to the default one.
    void samples_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("documentTitle");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("imageSize");
        // 120 x 60 differs from the default 40 x 30 in both numbers, so the size found in the PDF
        // shows which of the two logos was drawn.
        const QString custom = samplePng(120, 60);
        QTest::newRow("acquisition, custom")
            << 0 << true << custom << "Acquisition Report"
            << QStringList{"Acquisition Report", "Case Lab", "Second line", "Acquisition ID", "Page 1 of 1", "v.2.2"}
            << "120x60";
        QTest::newRow("evidence, custom")
            << 1 << true << custom << "Evidence Report"
            << QStringList{"Evidence Report", "Case Lab", "Second line", "Evidence ID (Acquisition ID)",
                           "Page 1 of 1",     "v.2.0"}
            << "120x60";
        // Both switched-off rows still pass the custom logo and texts. Expecting 40x30 and the
        // default title shows that the switch decides, not whether the values are empty.
        QTest::newRow("acquisition, switched off")
            << 0 << false << custom << "Acquisition Report"
            << QStringList{"Quorvex", "www.quorvex.test", "Acquisition ID"} << "40x30";
        QTest::newRow("evidence, switched off")
            << 1 << false << custom << "Evidence Report" << QStringList{"Quorvex", "www.quorvex.test"} << "40x30";
        // Just the logo falls back: "Case Lab" is still expected beside an image of the default
        // size, so the header texts stay custom.
        QTest::newRow("evidence, broken logo") << 1 << true << "bm90IGFuIGltYWdl"
                                               << "Evidence Report" << QStringList{"Case Lab"} << "40x30";
    }

    void samples()
    {
        QFETCH(int, category);
        QFETCH(bool, enabled);
        QFETCH(QString, logo);
        QFETCH(QString, documentTitle);
        QFETCH(QStringList, texts);
        QFETCH(QString, imageSize);
        // The row's name goes into the file name, so rows do not overwrite each other's PDF and a
        // failed row's file is not mistaken for another's.
        const QString pdf = m_folder.filePath(QStringLiteral("sample-%1.pdf").arg(QTest::currentDataTag()));
        Report report(nullptr, nullptr);
        QVERIFY(report.CreateCustomizationSampleReport(
            pdf, category,
            ReportCustomization{enabled, logo, QStringLiteral("Case Lab"), QStringLiteral("Second line")}));
        QCOMPARE(ReportTest::pageCount(pdf), 1);
        QCOMPARE(ReportTest::pdfInfo(pdf, QStringLiteral("Title")), documentTitle);
        QVERIFY(ReportTest::pdfInfo(pdf, QStringLiteral("Page size")).contains(QLatin1String("(A4)")));
        // Line breaks turn into single spaces, so an expected text is found even where the page
        // wraps it between words.
        const QString text = ReportTest::allText(pdf).simplified();
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
        if (!enabled)
            QVERIFY(!text.contains(QLatin1String("Case Lab")));
        const QStringList sizes = sampleImageSizes(pdf);
        // Asks for the size to be among the images, not to be the only one, so further images on
        // the page do not matter.
        QVERIFY2(sizes.contains(imageSize), qPrintable(sizes.join(' ')));
    }

    // The site address under the default title stays on one line, however long.
    void siteAddressOnOneLine_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shown");
        QTest::newRow("acquisition, service on the loopback") << 0 << "http://127.0.0.1:35235/www/"
                                                              << "http://127.0.0.1:35235/www";
        QTest::newRow("evidence, service on the loopback") << 1 << "http://127.0.0.1:35235/www/"
                                                           << "http://127.0.0.1:35235/www";
        QTest::newRow("acquisition, long address")
            << 0 << "https://www.forensic-laboratory-of-the-region.example.test/evidence/"
            << "www.forensic-laboratory-of-the-region.example.test/evidence";
    }

    void siteAddressOnOneLine()
    {
        QFETCH(int, category);
        QFETCH(QString, page);
        QFETCH(QString, shown);
        SystemVars* vars = SystemVars::GetInstance();
        const QString kept = vars->wwwPage;
        vars->wwwPage = page;
        const QString pdf = m_folder.filePath(QStringLiteral("site-%1.pdf").arg(QTest::currentDataTag()));
        Report report(nullptr, nullptr);
        const bool made = report.CreateCustomizationSampleReport(pdf, category, ReportCustomization{false, {}, {}, {}});
        // Restored before the first check, because a failing QVERIFY returns from the slot at once
        // and would leave the changed address to the tests that follow.
        vars->wwwPage = kept;
        QVERIFY(made);
        const QString text = ReportTest::allText(pdf);
        // The line breaks are kept here, unlike in samples(). An address wrapped over two lines
        // matches no single line and gives 0, one printed twice on separate lines gives 2; both
        // fail.
        QVERIFY2(text.split(QLatin1Char('\n')).filter(shown).size() == 1, qPrintable(text));
    }

    // The shorthand draws the acquisition kind with its header switched on.
    void shorthand()
    {
        const QString pdf = m_folder.filePath(QStringLiteral("short.pdf"));
        Report report(nullptr, nullptr);
        // No kind or switch is passed, so the checks read both from the PDF: the title gives the
        // kind, the custom text and the 100x50 logo show that the header is on.
        report.CreateSampleReport(pdf, samplePng(100, 50), QStringLiteral("Lab"), QStringLiteral("Unit"));
        const QString text = ReportTest::allText(pdf);
        QVERIFY(text.contains(QLatin1String("Acquisition Report")) && text.contains(QLatin1String("Lab")));
        QVERIFY(sampleImageSizes(pdf).contains(QStringLiteral("100x50")));
    }
};

QTEST_MAIN(TestReportSample)
#include "tst_report_sample.moc"
