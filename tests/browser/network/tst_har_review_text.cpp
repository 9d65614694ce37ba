// The shared rules of the HAR review: the streaming base64 check and decoder,
// textual MIME types, charsets, bounded texts and download file names.

#include "browser/network/HarReviewText.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Feeds the text in pieces of `piece` bytes; the decoded bytes, or the error.
QByteArray decodeInPieces(const QByteArray& text, qsizetype piece, QString* error)
{
    // QBuffer writes straight into this array, so it grows as the decoder delivers bytes and needs
    // no copy at the end.
    QByteArray decoded;
    QBuffer buffer(&decoded);
    buffer.open(QIODevice::WriteOnly);
    StreamingBase64 base64(&buffer, 0, 0);
    // The last piece is usually shorter, and sliced() must not run past the end, hence the qMin.
    // An empty text skips the loop, which leaves the verdict to finish().
    for (qsizetype at = 0; at < text.size(); at += piece) {
        if (!base64.consume(QByteArrayView(text).sliced(at, qMin(piece, text.size() - at)), error))
            return {};
    }
    // Some faults show only once the input has ended, such as a lone data character or a cut UTF-8
    // sequence. A failure returns an empty array, just as an empty text does, so callers tell the
    // two apart by the error string.
    if (!base64.finish(error))
        return {};
    return decoded;
}

} // namespace

class TestHarReviewText : public QObject
{
    Q_OBJECT

private slots:
    void base64Validity_data()
    {
        // Qt Test runs base64Validity once for each row added here. The bytes column is compared
        // only in rows marked valid.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lines and indentation") << QByteArray("  aGVs\n  bG8=\r\n") << true << QByteArray("hello");
        // Two characters carry 12 bits: one whole byte and four bits left over, which are zero
        // here. Padding may be absent altogether, but a group that starts its padding must
        // complete it, as the row with one pad shows.
        QTest::newRow("two data characters unpadded") << QByteArray("aA") << true << QByteArray("h");
        QTest::newRow("three data characters unpadded") << QByteArray("aGU") << true << QByteArray("he");
        // The group aGVs is complete; the fifth character alone brings six bits, too few for a
        // byte.
        QTest::newRow("one data character") << QByteArray("aGVsb") << false << QByteArray();
        QTest::newRow("two data and one pad") << QByteArray("aA=") << false << QByteArray();
        QTest::newRow("two data and two pads") << QByteArray("aA==") << true << QByteArray("h");
        QTest::newRow("three data and one pad") << QByteArray("aGU=") << true << QByteArray("he");
        QTest::newRow("data after padding") << QByteArray("aA==aA") << false << QByteArray();
        QTest::newRow("pad after one data character") << QByteArray("a=") << false << QByteArray();
        QTest::newRow("third pad") << QByteArray("aA===") << false << QByteArray();
        QTest::newRow("outside the alphabet") << QByteArray("aG-s") << false << QByteArray();
        // The literal is split before bG8= because b is a hexadecimal digit and would otherwise be
        // read as part of the \xa8 escape. Both characters are skipped like ordinary white space.
        QTest::newRow("no-break space and line separator")
            << QByteArray("aG\xc2\xa0Vs\xe2\x80\xa8" "bG8=") << true << QByteArray("hello");
        QTest::newRow("not UTF-8") << QByteArray("aG\xffVs") << false << QByteArray();
        // The base64 itself is complete and decodes to hello. What fails is the three-byte
        // sequence that stops after two bytes.
        QTest::newRow("ends inside a character") << QByteArray("aGVsbG8=\xe2\x80") << false << QByteArray();
        QTest::newRow("empty") << QByteArray() << true << QByteArray();
    }
    // Every piece size gives the same answer: characters and UTF-8 sequences
    // split between pieces are joined.
    void base64Validity()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, bytes);
        // Pieces of one byte split every group and every multi-byte character, while 1000 exceeds
        // each row's length and passes the text in one call.
        for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(1000)}) {
            QString error;
            const QByteArray decoded = decodeInPieces(text, piece, &error);
            QCOMPARE(error.isEmpty(), valid);
            if (valid)
                QCOMPARE(decoded, bytes);
            else
                QCOMPARE(error, QStringLiteral("The selected HAR response body is not valid base64."));
        }
    }

    // Past the batch size the decoder gives the one-shot decoder's bytes, and
    // one bad character near the end fails the whole text.
    void base64LargeBodies()
    {
        // 300001 is three times 100000 plus one, so the last group holds a single byte and the
        // 400004 characters end in two pads.
        QByteArray bytes(300001, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        QByteArray text = bytes.toBase64();
        // Each step is 76 characters plus the line break just inserted. The size is read again on
        // every pass because the text grows.
        for (int i = 76; i < text.size(); i += 77)
            text.insert(i, '\n');
        QString error;
        // 4093 is a multiple of neither 4 nor 77, so the cuts drift through the groups and lines.
        QCOMPARE(decodeInPieces(text, 4093, &error), bytes);
        QVERIFY(error.isEmpty());

        // The last line has 16 characters, so this position is a data character, neither a line
        // break nor a pad.
        text[text.size() - 10] = '*';
        QVERIFY(decodeInPieces(text, 4093, &error).isEmpty());
        QCOMPARE(error, QStringLiteral("The selected HAR response body is not valid base64."));
    }

    // What a preview keeps is bounded; the whole text is still checked.
    void base64KeptPrefixes()
    {
        const QByteArray text = QByteArray(1000, 'x').toBase64();
        // With no output device, just the prefixes are kept: 10 decoded bytes and 8 base64
        // characters. The limits are independent, as 8 characters decode to 6 bytes, and exceeding
        // them is reported by the flags, not as an error.
        StreamingBase64 base64(nullptr, 10, 8);
        QString error;
        QVERIFY(base64.consume(text, &error));
        QVERIFY(base64.finish(&error));
        QCOMPARE(base64.keptBytes(), QByteArray(10, 'x'));
        QVERIFY(base64.bytesTruncated());
        QCOMPARE(base64.keptCharacters(), text.left(8));
        QVERIFY(base64.charactersTruncated());
    }

    void textualMimeTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("textual");
        QTest::addColumn<QString>("charset");
        QTest::newRow("plain with parameters") << "text/plain; charset=\"UTF-8\"" << true << "UTF-8";
        QTest::newRow("ld+json") << "application/ld+json" << true << "";
        QTest::newRow("atom+xml") << "application/atom+xml" << true << "";
        // The type and the parameter name match in any case, while the charset value keeps its own
        // spelling and loses its quotes.
        QTest::newRow("capitals, single quotes") << "TEXT/HTML; CHARSET='ISO-8859-1'" << true << "ISO-8859-1";
        QTest::newRow("octet-stream") << "application/octet-stream" << false << "";
        QTest::newRow("empty") << "" << false << "";
        // A parameter without a name is passed over and does not end the search for the charset.
        QTest::newRow("parameter starting with =") << "text/css; =x; charset=koi8-r" << true << "koi8-r";
        // The +xml suffix makes this textual although it is an image type.
        QTest::newRow("svg") << "image/svg+xml" << true << "";
        QTest::newRow("png") << "image/png" << false << "";
    }
    void textualMimeTypes()
    {
        QFETCH(QString, type);
        QFETCH(bool, textual);
        QFETCH(QString, charset);
        QCOMPARE(isTextualMimeType(type), textual);
        QCOMPARE(charsetFromMimeType(type), charset);
    }

    void boundedTexts()
    {
        bool truncated = false;
        const QString longText(131073, QLatin1Char('a'));
        QCOMPARE(boundedRawPlainText(longText, &truncated).size(), 131072);
        QVERIFY(truncated);

        // Reset so that the check below does not see the value left by the long text.
        truncated = false;
        const QString mixed = QStringLiteral("a\tb\nc\rd") + QChar(0x202E) + QChar(0) + QStringLiteral("e");
        const QString fffd(QChar::ReplacementCharacter);
        // Tab, line feed and carriage return survive in the raw form; the right-to-left override
        // U+202E and the null character each become U+FFFD.
        QCOMPARE(boundedRawPlainText(mixed, &truncated), QStringLiteral("a\tb\nc\rd") + fffd + fffd + "e");
        QVERIFY(!truncated);
        // This form is the other way round for layout: tabs and line breaks are replaced, yet
        // U+202E stays.
        QCOMPARE(boundedPlainText(mixed, 100),
                 QStringLiteral("a") + fffd + "b" + fffd + "c" + fffd + "d" + QChar(0x202E) + fffd + "e");
        QCOMPARE(boundedPlainText(QStringLiteral("abc"), 1, &truncated), QStringLiteral("a"));
        QVERIFY(truncated);
        // The ellipsis counts towards the limit: three letters and the mark make four.
        QCOMPARE(boundedPlainText(QStringLiteral("abcdef"), 4), QStringLiteral("abc") + QChar(0x2026));
    }

    void responseFileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("name");
        QTest::newRow("captured prefix") << "https://a.test/index.html"
                                         << "text/html" << true << "index.html.captured-prefix";
        // Windows reserves con and lpt1 as device names even with an extension, so an underscore
        // goes in front.
        QTest::newRow("device name") << "https://a.test/con.txt"
                                     << "text/plain" << false << "_con.txt";
        QTest::newRow("numbered device") << "https://a.test/lpt1"
                                         << "" << false << "_lpt1.bin";
        QTest::newRow("folder") << "https://a.test/dir/"
                                << "text/html" << false << "response-body.html";
        QTest::newRow("no extension") << "https://a.test/logo"
                                      << "image/png" << false << "logo.png";
        QTest::newRow("double extension") << "https://a.test/file.tar.gz"
                                          << "" << false << "file.tar.gz";
        // %E2%80%AE decodes to U+202E, which would display the name as if it ended in .png. It is
        // replaced after decoding.
        QTest::newRow("right-to-left override")
            << QStringLiteral("https://a.test/evil%E2%80%AEgnp.exe") << "" << false << "evil_gnp.exe";
        QTest::newRow("trailing dots and spaces") << "https://a.test/name.%20.."
                                                  << "text/css" << false << "name.css";
        QTest::newRow("svg") << "https://a.test/pic"
                             << "image/svg+xml" << false << "pic.svg";
        QTest::newRow("unknown text") << "https://a.test/x"
                                      << "text/csv" << false << "x.txt";
        // The 21 letters after the dot are not taken for an extension, so the type's own is
        // appended.
        QTest::newRow("long extension") << "https://a.test/a.abcdefghijklmnopqrstu"
                                        << "application/json" << false << "a.abcdefghijklmnopqrstu.json";
        QTest::newRow("separators") << "https://a.test/a%3Cb%3E%7Cc"
                                    << "" << false << "a_b__c.bin";
    }
    void responseFileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, type);
        QFETCH(bool, prefix);
        QFETCH(QString, name);
        QCOMPARE(safeResponseFileName(url, type, prefix), name);
    }

    // The whole name stays within 180 code units, suffix and extension kept.
    void responseFileNameLength()
    {
        const QString url = QStringLiteral("https://a.test/") + QString(300, QLatin1Char('n')) + ".json";
        const QString name = safeResponseFileName(url, QString(), true);
        // The suffix takes 16 units and .json takes 5, which leaves 159 of the 300 letters; the
        // cut falls in the stem.
        QCOMPARE(name.size(), 180);
        QVERIFY(name.endsWith(QLatin1String(".json.captured-prefix")));
    }
};

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestHarReviewText)

#include "tst_har_review_text.moc"
