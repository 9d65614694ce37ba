// The hash, decode and encode and plain text operations of the security tools,
// confirmed by md5sum, sha1sum, sha256sum, sha512sum, base64 -d, xxd -r -p,
// Python's urllib.parse.unquote_to_bytes and a strict UTF-8 decoder.

#include "core/textsecurity/SecurityTools.h"
#include "tests/core/textsecurity/TextSecurityTestSupport.h"

#include <QTest>

using namespace TextSecurityTestSupport;

namespace {

// The position in the list is the hash code, so code 0 is checked against md5sum and code 3
// against sha512sum. Reordering the list pairs codes with the wrong tools.
const QStringList HashTools{"md5sum", "sha1sum", "sha256sum", "sha512sum"};

// The decoded bytes without a leading byte-order mark, as the tools hand
// back the text.
QByteArray withoutByteOrderMark(QByteArray bytes)
{
    // Only one mark at the very start is removed; a later one is part of the text and stays.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes;
}

// Drops what QChar::isSpace accepts, which includes the no-break space, so that the standard
// Base64 decoder receives only the characters that the tools decode. Halves of a surrogate pair
// are never space, so characters outside the basic plane stay whole.
QByteArray withoutWhiteSpace(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace())
            kept += c;
    }
    return kept.toUtf8();
}

} // namespace

// Every operation is picked by an integer code and returns a map with valid, result and error. The
// tests compare these maps with fixed values and, where possible, with an independent program fed
// the same UTF-8 bytes. The Python helper is a member, so all rows of the decode test put their
// questions to the same object.
class TestSecurityTransforms : public QObject
{
    Q_OBJECT

    Python m_python;

private slots:
    void hashes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("abc");
        QTest::newRow("trailing line feed") << QStringLiteral("abc\n");
        QTest::newRow("carriage return line feed") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("non-ASCII") << QStringLiteral("Prüfung ✓ 証拠 😀");
        QTest::newRow("leading and trailing blanks") << QStringLiteral("  x  ");
        // The text after the nul must be hashed too; a path through C strings would stop at once
        // and give the digest of empty input.
        QTest::newRow("nul character") << QString(QChar(0)) + QStringLiteral("after");
        // 1 << 20 one-byte characters are 1048576 bytes, well under the default transform limit of
        // 4194304, so the text is hashed and not refused.
        QTest::newRow("one megabyte") << QString(1 << 20, QLatin1Char('q'));
    }

    // Every code equals the tool's digest of the same UTF-8 bytes: nothing is
    // trimmed or normalised.
    void hashes()
    {
        QFETCH(QString, text);
        SecurityTools tools;
        for (int code = 0; code < 4; ++code) {
            const SecurityResultMap map = tools.securityHashTransform(text, code);
            // The map is sorted by key, so this order is fixed. A success carries no errorCode.
            QCOMPARE(map.keys(), (QStringList{"error", "result", "valid"}));
            QCOMPARE(map.value("valid"), QVariant(true));
            QCOMPARE(map.value("error"), QVariant(QString()));
            QCOMPARE(map.value("result").toString(), digest(HashTools.at(code), text.toUtf8()));
        }
    }

    void unsupportedHash_data()
    {
        QTest::addColumn<int>("code");
        // The supported codes are 0 to 3, so 4 and -1 lie just outside either end.
        QTest::newRow("4") << 4;
        QTest::newRow("-1") << -1;
        QTest::newRow("max") << std::numeric_limits<int>::max();
    }

    void unsupportedHash()
    {
        QFETCH(int, code);
        SecurityTools tools;
        const SecurityResultMap map = tools.securityHashTransform(QStringLiteral("abc"), code);
        // The whole map is compared, which also shows that this failure has no errorCode, unlike a
        // refusal for size.
        QCOMPARE(map, (SecurityResultMap{{"valid", false},
                                         {"result", QString()},
                                         {"error", QStringLiteral("Unsupported hash algorithm.")}}));
        // The size check comes first.
        tools.configureLimits(QJsonObject{{"security.limit.transformHashBytes", 2}});
        QCOMPARE(tools.securityHashTransform(QStringLiteral("abc"), code).value("errorCode"),
                 QVariant(QStringLiteral("selection_too_large")));
    }

    // Codes come in pairs, the even one decoding and the next odd one encoding: 0 and 1 for
    // Base64, 2 and 3 for URL encoding, 4 and 5 for hexadecimal. Anything outside 0 to 5 is
    // unsupported.
    void decodeEncode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("expected"); // the result, or the message of a failure

        const QString notBase64 = QStringLiteral("Selected text is not valid Base64.");
        const QString notCanonical = QStringLiteral("Selected text is not valid canonical Base64.");
        const QString base64Utf8 = QStringLiteral("Decoded Base64 data is not valid UTF-8 text.");
        const QString hello = QStringLiteral("Hello, world!");
        QTest::newRow("b64 empty") << 0 << "" << true << "";
        // White space, the no-break space included, is ignored, so nothing is left to decode and
        // the result is a valid empty text.
        QTest::newRow("b64 white space only") << 0 << " \n\t\u00a0" << true << "";
        QTest::newRow("b64 canonical") << 0 << "SGVsbG8sIHdvcmxkIQ==" << true << hello;
        QTest::newRow("b64 lines and spaces") << 0 << "SGVs bG8s\nIHdv cmxk\r\n\tIQ==" << true << hello;
        // Padding may be left out altogether, but if present it must be complete. These 18
        // characters need two "="; none is accepted, while one or three, in the next rows, are
        // refused.
        QTest::newRow("b64 without padding") << 0 << "SGVsbG8sIHdvcmxkIQ" << true << hello;
        QTest::newRow("b64 one = too few") << 0 << "SGVsbG8sIHdvcmxkIQ=" << false << notBase64;
        QTest::newRow("b64 one = too many") << 0 << "SGVsbG8sIHdvcmxkIQ===" << false << notBase64;
        QTest::newRow("b64 padding inside") << 0 << "SGk=SGk=" << false << notBase64;
        // The URL-safe alphabet is refused and not mapped to "+" and "/".
        QTest::newRow("b64 url-safe minus") << 0 << "PDw-Pz8" << false << notBase64;
        QTest::newRow("b64 url-safe underscore") << 0 << "PDw_Pz8" << false << notBase64;
        QTest::newRow("b64 other character") << 0 << "SGk*" << false << notBase64;
        // The last pair "IR" carries 12 bits, 001000 010001. The first eight are 0x21, the "!",
        // and the remaining 0001 should be zero. "IQ" ends in 0000 and is the one canonical
        // spelling, so this text is refused though its bytes could be read.
        QTest::newRow("b64 stray bits") << 0 << "SGVsbG8sIHdvcmxkIR==" << false << notCanonical;
        QTest::newRow("b64 lone byte 255") << 0 << "/w==" << false << base64Utf8;
        // This row and the next two are well-formed Base64 whose bytes a lenient UTF-8 decoder
        // might accept or replace: a surrogate, an overlong form and a code point past the last
        // one. All must fail at the UTF-8 step, with its message.
        QTest::newRow("b64 encoded surrogate") << 0 << "7aCA" << false << base64Utf8;
        QTest::newRow("b64 overlong slash") << 0 << "wK8=" << false << base64Utf8;
        QTest::newRow("b64 above U+10FFFF") << 0 << "9JCAgA==" << false << base64Utf8;
        QTest::newRow("b64 byte-order mark dropped") << 0 << "77u/SGk=" << true << "Hi";
        QTest::newRow("b64 non-ASCII") << 0 << "w6nDqOKckw==" << true << "éè✓";
        QTest::newRow("b64 encode") << 1 << hello << true << "SGVsbG8sIHdvcmxkIQ==";
        QTest::newRow("b64 encode non-ASCII") << 1 << "éè✓" << true << "w6nDqOKckw==";
        QTest::newRow("b64 encode empty") << 1 << "" << true << "";

        const QString incomplete = QStringLiteral("URL-encoded text contains an incomplete percent escape.");
        const QString invalidEscape = QStringLiteral("URL-encoded text contains an invalid percent escape.");
        const QString urlUtf8 = QStringLiteral("URL-decoded data is not valid UTF-8 text.");
        // The form-encoding habit of reading "+" as a blank does not apply; only percent escapes
        // are decoded.
        QTest::newRow("url plus stays") << 2 << "a+b" << true << "a+b";
        QTest::newRow("url %2b") << 2 << "%2b" << true << "+";
        QTest::newRow("url %2B") << 2 << "%2B" << true << "+";
        QTest::newRow("url escapes and text") << 2 << "%41%42c%20d" << true << "ABc d";
        QTest::newRow("url UTF-8 escapes") << 2 << "caf%C3%A9" << true << "café";
        // Characters outside ASCII may stand unescaped beside escapes; they pass through as their
        // own UTF-8 bytes.
        QTest::newRow("url raw non-ASCII") << 2 << "é%21" << true << "é!";
        QTest::newRow("url byte-order mark dropped") << 2 << "%EF%BB%BFx" << true << "x";
        QTest::newRow("url empty") << 2 << "" << true << "";
        // An escape is incomplete when fewer than two characters follow the percent sign, here
        // none and in the next row one. When two follow but are not both hex digits, as in "%4g!",
        // it is invalid instead.
        QTest::newRow("url lone percent") << 2 << "%" << false << incomplete;
        QTest::newRow("url one digit at the end") << 2 << "ab%4" << false << incomplete;
        QTest::newRow("url letters not hex") << 2 << "%zz" << false << invalidEscape;
        QTest::newRow("url second digit not hex") << 2 << "%4g!" << false << invalidEscape;
        QTest::newRow("url binary byte") << 2 << "%FF" << false << urlUtf8;
        QTest::newRow("url truncated sequence") << 2 << "%C3" << false << urlUtf8;
        QTest::newRow("url encode unreserved") << 3 << "aZ09-._~" << true << "aZ09-._~";
        // A blank becomes %20, never "+", so that the decoder, which leaves "+" alone, can give it
        // back. Reserved characters are escaped too, with upper-case digits.
        QTest::newRow("url encode space and reserved") << 3 << "a b/c?d=e&f+g" << true << "a%20b%2Fc%3Fd%3De%26f%2Bg";
        QTest::newRow("url encode non-ASCII") << 3 << "é✓" << true << "%C3%A9%E2%9C%93";

        const QString nonHex = QStringLiteral("Selected text contains a non-hexadecimal character.");
        QTest::newRow("hex plain") << 4 << "48656c6c6f" << true << "Hello";
        QTest::newRow("hex spaces, lines and case") << 4 << "48 65\n6C 6c\t6F" << true << "Hello";
        // White space is removed before digits are paired, so "4 8" is the one byte 0x48. Other
        // separators are errors, as the prefix, colon and hyphen rows show.
        QTest::newRow("hex space inside a byte") << 4 << "4 8" << true << "H";
        QTest::newRow("hex empty") << 4 << "" << true << "";
        QTest::newRow("hex white space only") << 4 << " \n " << true << "";
        QTest::newRow("hex non-ASCII") << 4 << "c3a9" << true << "é";
        QTest::newRow("hex 0x prefix") << 4 << "0x48" << false << nonHex;
        QTest::newRow("hex colons") << 4 << "48:65" << false << nonHex;
        QTest::newRow("hex hyphens") << 4 << "48-65" << false << nonHex;
        QTest::newRow("hex odd digits") << 4 << "486" << false
                                        << "Hexadecimal text must contain an even number of digits.";
        QTest::newRow("hex binary") << 4 << "ff" << false << "Decoded hexadecimal data is not valid UTF-8 text.";
        QTest::newRow("hex encode") << 5 << "Hello" << true << "48656c6c6f";
        QTest::newRow("hex encode non-ASCII") << 5 << "é✓" << true << "c3a9e29c93";

        const QString unsupported = QStringLiteral("Unsupported decode or encode operation.");
        QTest::newRow("code 6") << 6 << "abc" << false << unsupported;
        QTest::newRow("code -1") << -1 << "abc" << false << unsupported;
    }

    void decodeEncode()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, expected);
        SecurityTools tools;
        const SecurityResultMap map = tools.securityDecodeEncodeTransform(text, code);
        // Both outcomes have the same three keys; a malformed text gets a message but no
        // errorCode.
        QCOMPARE(map.keys(), (QStringList{"error", "result", "valid"}));
        QCOMPARE(map.value("valid").toBool(), valid);
        // The expected column holds the result for a valid row and the message for a failed one,
        // so the other field must be empty.
        QCOMPARE(map.value("result").toString(), valid ? expected : QString());
        QCOMPARE(map.value("error").toString(), valid ? QString() : expected);

        // The standard decoders read the same bytes; where the text is refused
        // as not UTF-8, they decode bytes that a strict decoder refuses too.
        QByteArray oracle;
        bool decoded = false;
        // A second decoder is asked only when the tools got as far as bytes: on success, or when
        // those bytes were refused as not UTF-8. Syntax errors and encoding rows leave through the
        // return below, having nothing to compare.
        if (code == 0 && (valid || expected.contains("UTF-8"))) {
            QByteArray kept = withoutWhiteSpace(text);
            // The tools accept missing padding, so it is restored for base64: 18 characters get
            // two "=", a multiple of four gets none.
            while (kept.size() % 4 != 0)
                kept += '=';
            oracle = output("base64", {"-d"}, kept, &decoded);
        } else if (code == 2 && (valid || expected.contains("UTF-8"))) {
            const QByteArray answer = m_python.ask("unquote", text.toUtf8());
            // A leading "!" marks a failure. It is not a hex digit, so it cannot be mistaken for
            // the start of a real answer, which is hexadecimal and can carry any byte.
            decoded = !answer.startsWith('!');
            oracle = QByteArray::fromHex(answer);
        } else if (code == 4 && (valid || expected.contains("UTF-8"))) {
            oracle = output("xxd", {"-r", "-p"}, text.toUtf8(), &decoded);
        } else {
            return;
        }
        QVERIFY(decoded);
        // One check serves both kinds of row: accepted text must be strict UTF-8, and refused text
        // must not be.
        QCOMPARE(m_python.isStrictUtf8(oracle), valid);
        if (valid)
            QCOMPARE(map.value("result").toString().toUtf8(), withoutByteOrderMark(oracle));
    }

    // A last character with stray bits decodes, with base64 -d, to the bytes of
    // its canonical twin; the tools refuse it.
    void strayBitsDecodeLikeTheirTwin()
    {
        QCOMPARE(output("base64", {"-d"}, "SGVsbG8sIHdvcmxkIR=="), output("base64", {"-d"}, "SGVsbG8sIHdvcmxkIQ=="));
        SecurityTools tools;
        QCOMPARE(tools.securityDecodeEncodeTransform("SGVsbG8sIHdvcmxkIR==", 0).value("valid"), QVariant(false));
    }

    // Base64 whose length leaves a remainder of one is refused, with either message.
    void base64RemainderOne()
    {
        SecurityTools tools;
        // The lengths are 9 and 1, each leaving one character over after groups of four. Its six
        // bits cannot fill a byte, and no padding can repair that.
        for (const QString& text : {QStringLiteral("SGVsbG8sI"), QStringLiteral("S")}) {
            const SecurityResultMap map = tools.securityDecodeEncodeTransform(text, 0);
            QCOMPARE(map.value("valid"), QVariant(false));
            // The test relies only on the words that the plain and the canonical message share, so
            // either check may be the one that refuses.
            QVERIFY2(map.value("error").toString().startsWith("Selected text is not valid"), qPrintable(text));
        }
    }

    // Encoding then decoding gives the text back, whatever its characters.
    void roundTrips()
    {
        SecurityTools tools;
        // The text holds "%20" and "+" literally, so an encoder that left "%" alone would have
        // them decoded to a blank. Quotes, line ends and a control character must survive as well.
        const QString text = QStringLiteral("Evidence: \"x\" <a href='y'>%20+ é ✓ 😀\r\n\t\u0001 end");
        for (const int encode : {1, 3, 5}) {
            const QString encoded = tools.securityDecodeEncodeTransform(text, encode).value("result").toString();
            // The decoder's code is one below its encoder's. A failed encoding has an empty
            // result, which decodes to empty text and so fails this comparison.
            QCOMPARE(tools.securityDecodeEncodeTransform(encoded, encode - 1).value("result").toString(), text);
        }
    }

    void textTransformations_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Every plain dot is bracketed, even the full stop that ends the sentence, while the host
        // keeps its capitals.
        QTest::newRow("defang") << 0 << "See https://Example.com/a.b or mail x@y.org."
                                << "See hxxps://Example[.]com/a[.]b or mail x[@]y[.]org[.]";
        QTest::newRow("defang keeps ftp") << 0 << "ftp://files.example"
                                          << "ftp://files[.]example";
        // Text already defanged is left alone: "[.]" is not bracketed again, and only the plain
        // dot in the path changes.
        QTest::newRow("defang twice") << 0 << "hxxps://example[.]com/a.b"
                                      << "hxxps://example[.]com/a[.]b";
        // Round, curly and square brackets are all undone, and the scheme is recognised in any
        // case but written in lower case.
        QTest::newRow("refang") << 1 << "HXXPS://example[.]com (.)x{.}y a[@]b"
                                << "https://example.com .x.y a@b";
        // Without "://" the word is not a scheme and stays, though the bracketed dot is still
        // undone.
        QTest::newRow("refang leaves lone hxxp") << 1 << "hxxp example[.]org"
                                                 << "hxxp example.org";
        // The ends are trimmed and each inner run, line feed included, becomes one blank.
        QTest::newRow("normalise white space") << 2 << "  a \n b  "
                                               << "a b";
        QTest::newRow("normalise tabs and no-break space") << 2 << "\ta\u00a0\u00a0b\r\n"
                                                           << "a b";
        QTest::newRow("remove white space") << 3 << "a\tb\u00a0c d"
                                            << "abcd";
        QTest::newRow("remove every Unicode space") << 3 << "1\u0085 2\u2003 3\u3000\v\f4\u2028"
                                                    << "1234";
        QTest::newRow("empty") << 3 << ""
                               << "";
    }

    void textTransformations()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        SecurityTools tools;
        // The bare call and the map call must agree on the result. Only the map can carry an
        // error.
        QCOMPARE(tools.securityTextTransform(text, code), expected);
        QCOMPARE(tools.securityTextTransformResult(text, code),
                 (SecurityResultMap{{"valid", true}, {"result", expected}, {"error", QString()}}));
    }

    // A scheme written in upper case comes back in lower case.
    void defangThenRefang()
    {
        SecurityTools tools;
        const QString defanged = tools.securityTextTransform(QStringLiteral("HTTPS://Example.com/x"), 0);
        QCOMPARE(defanged, QStringLiteral("hxxps://Example[.]com/x"));
        QCOMPARE(tools.securityTextTransform(defanged, 1), QStringLiteral("https://Example.com/x"));
    }

    // The code is looked at before the size; the bare text reports nothing.
    void textTransformationCodesAndLimit()
    {
        SecurityTools tools;
        tools.configureLimits(QJsonObject{{"security.limit.transformHashBytes", 4}});
        // "a bc" is 4 bytes, exactly the limit, and "a bcd" is 5.
        const QString within = QStringLiteral("a bc");
        const QString over = QStringLiteral("a bcd");
        const SecurityResultMap unsupported{{"valid", false},
                                            {"result", QString()},
                                            {"error", QStringLiteral("Unsupported text transformation.")},
                                            {"errorCode", QStringLiteral("unsupported_operation")}};
        // This text is also over the limit, so getting the unsupported failure proves that the
        // code is checked first.
        QCOMPARE(tools.securityTextTransformResult(over, 7), unsupported);
        QCOMPARE(tools.securityTextTransformResult(within, -1), unsupported);
        // For an unknown code the bare call hands the text back unchanged if it fits, and returns
        // an empty text if it is over the limit. A caller who must tell a refusal from a genuinely
        // empty result needs the map.
        QCOMPARE(tools.securityTextTransform(within, 7), within);
        QCOMPARE(tools.securityTextTransform(over, 7), QString());
        QCOMPARE(tools.securityTextTransform(within, 3), QStringLiteral("abc"));
        QCOMPARE(tools.securityTextTransform(over, 3), QString());
        QCOMPARE(tools.securityTextTransformResult(over, 3).value("error").toString(),
                 QStringLiteral("Selected text is too large (actual: 5; limit: 4)."));
    }

    // Without a GUI application there is no clipboard to write.
    void noClipboardWithoutGuiApplication()
    {
        SecurityTools tools;
        // Copying is allowed by default, so the false comes from the absent clipboard and not from
        // the policy. Clearing must then simply return.
        QVERIFY(!tools.setClipboardText(QStringLiteral("x")));
        tools.clearClipboard();
    }
};

// This main creates only a core application, so the tests need no display. Changing it to
// QTEST_MAIN would supply a clipboard and break the test above.
QTEST_GUILESS_MAIN(TestSecurityTransforms)

#include "tst_securitytransforms.moc"
