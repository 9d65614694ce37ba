// The plug-in's frame, linked directly: its errors (formatting, the cut at 2,047
// bytes, the isc_random vector, the rules by which other exceptions become
// Firebird errors), the hexadecimal keys, the dialect answer, the character set
// of the routines, and the kinds of the files of a Lucene index.

#include "ftsudr/plugin/FTS.h"
#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FtsUdr.h"
#include "ftsudr/support/LuceneFiles.h"

#include <lucene++/LuceneHeaders.h>
#include <lucene++/TermAttribute.h>

#include "core/firebird/FirebirdEmbedded.h"
#include "tests/ftsudr/FtsEngineSession.h"
#include "tests/support/TestSupport.h"

#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using FtsTestSupport::FtsEngineSession;

namespace {

// The engine's side of the registration: records the entries and refuses the
// one at position refuseAt (counted from 1 over all kinds).
class RecordingUdrPlugin : public Firebird::IUdrPluginImpl<RecordingUdrPlugin, Firebird::CheckStatusWrapper>
{
public:
    explicit RecordingUdrPlugin(Firebird::IMaster* master) : master(master) {}

    // The module reaches the engine's interfaces through this call, so the recorder has to hand
    // out the session's real master and not a substitute.
    Firebird::IMaster* getMaster() override { return master; }
    void registerFunction(Firebird::CheckStatusWrapper* status, const char* name,
                          Firebird::IUdrFunctionFactory*) override
    {
        record(status, functions, name);
    }
    void registerProcedure(Firebird::CheckStatusWrapper* status, const char* name,
                           Firebird::IUdrProcedureFactory*) override
    {
        record(status, procedures, name);
    }
    void registerTrigger(Firebird::CheckStatusWrapper* status, const char* name, Firebird::IUdrTriggerFactory*) override
    {
        record(status, triggers, name);
    }

    // Borrowed from the caller; nothing in this class releases it, so the session has to outlive
    // the recorder.
    Firebird::IMaster* master;
    // Zero refuses nothing, because the counter is already 1 when it is first compared.
    int refuseAt = 0;
    // Counts over all three lists together, so a position in refuseAt does not start again at 1
    // for the procedures.
    int calls = 0;
    QStringList functions;
    QStringList procedures;
    QStringList triggers;

private:
    // Appends the name before it decides about the refusal, so a refused name is in its list too.
    // With refuseAt = 1 the first call leaves one name and an error, and a caller that stops there
    // leaves all other lists empty.
    void record(Firebird::CheckStatusWrapper* status, QStringList& list, const char* name)
    {
        list << QString::fromLatin1(name);
        if (++calls != refuseAt)
            return;
        // A status vector is a run of tag and value pairs closed by isc_arg_end: here the error
        // code, then its text argument passed as a pointer cast to ISC_STATUS. The text is a
        // literal, so the pointer stays valid however long the status is kept.
        const ISC_STATUS refusal[] = {isc_arg_gds, isc_random, isc_arg_string, reinterpret_cast<ISC_STATUS>("refused"),
                                      isc_arg_end};
        status->setErrors(refusal);
    }
};

// Works on its own copy, so the recorded order stays intact and a comparison does not depend on
// the order of registration.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Passes the length explicitly, because keys may hold zero bytes that would end a plain C string.
// An empty vector gives an empty array.
QByteArray bytesOf(const std::vector<unsigned char>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills a table, and the slot of the same name without that ending runs once for each row
// and reads its values with QFETCH.
class TestFtsFrame : public QObject
{
    Q_OBJECT

private:
    // One session serves all the slots: it supplies the master interface, the status that the
    // throwing helpers write to, and raisedText, which runs a callable and returns the text of the
    // Firebird error it raised.
    FtsEngineSession session;

private slots:
    // The module's entry registers every routine under its entry name, functions
    // first; a refusal stops it; it answers the same flag at every call.
    void entryRegistersTheRoutines()
    {
        // The module is loaded from the build's binary folder. Destroying a QLibrary object does
        // not unload the library, so the code and the flag that the entry returns stay mapped
        // after this object has gone.
        QLibrary module(TestSupport::binDir() + QLatin1Char('/') + QLatin1String(FirebirdEmbedded::FullTextModule));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        using Entry = FB_BOOLEAN* (*)(Firebird::IStatus*, FB_BOOLEAN*, Firebird::IUdrPlugin*);
        // The entry is looked up by its plain C name, and a module that does not export it gives a
        // null pointer here.
        const auto entry = reinterpret_cast<Entry>(module.resolve("firebird_udr_plugin"));
        QVERIFY(entry);

        // This flag belongs to the caller's side of the exchange; the entry answers with a pointer
        // to a flag of its own, which is the one checked below.
        FB_BOOLEAN engineFlag = FB_FALSE;
        RecordingUdrPlugin all(session.master);
        Firebird::IStatus* status = session.master->getStatus();
        FB_BOOLEAN* flag = entry(status, &engineFlag, &all);
        QVERIFY(flag);
        QCOMPARE(*flag, FB_BOOLEAN(FB_FALSE));
        QVERIFY(!(status->getState() & Firebird::IStatus::STATE_ERRORS));
        QCOMPARE(sorted(all.functions), (QStringList{"getFTSDirectory", "hasSystemAnalyzer"}));
        QCOMPARE(sorted(all.procedures),
                 (QStringList{"ftsAnalyze", "getAnalyzerStopWords", "getSystemAnalyzer", "systemAnalyzers"}));
        QVERIFY(all.triggers.isEmpty());

        // A fresh recorder starts with empty lists and a zero count, so what it holds afterwards
        // comes from the second call alone.
        RecordingUdrPlugin refusing(session.master);
        refusing.refuseAt = 1;
        // The status is used twice. It is cleared here so that the error state checked after the
        // next call can only come from that call.
        status->init();
        // Compares the pointers, not the values: a refused registration still has to answer with
        // the address it gave the first time.
        QCOMPARE(entry(status, &engineFlag, &refusing), flag);
        QVERIFY(status->getState() & Firebird::IStatus::STATE_ERRORS);
        // The one name is the refused one, recorded before the error was set. A module that
        // ignored the status would have gone on and left more names here or in the procedures.
        QCOMPARE(refusing.functions.size(), 1);
        QVERIFY(refusing.procedures.isEmpty());
        // A status obtained from getStatus belongs to the caller and is given back with dispose.
        status->dispose();
    }

    void raisedErrorsAreIscRandomWithTheFormattedText_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << QByteArray("index") << QByteArray("Index \"index\" not exists");
        // Foreign text is a value, never a format.
        QTest::newRow("per cent in a value") << QByteArray("100%s %n") << QByteArray("Index \"100%s %n\" not exists");
        // The text around the value takes 19 bytes, so the value gets 2047 - 19 = 2028 bytes and
        // the message has exactly 2,047: the longest one that must come through uncut.
        const QByteArray fitting(2047 - int(std::strlen("Index \"\" not exists")), 'x');
        QTest::newRow("2,047 bytes whole") << fitting << "Index \"" + fitting + "\" not exists";
        // The full message would have 3,019 bytes. After the cut, the seven bytes up to the
        // opening quote and 2,040 of the value remain, and the closing quote and the words after
        // it are gone.
        const QByteArray longer(3000, 'y');
        QTest::newRow("3,000 bytes cut") << longer << ("Index \"" + longer + "\" not exists").left(2047);
    }

    void raisedErrorsAreIscRandomWithTheFormattedText()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, expected);
        try {
            // The value reaches the helper as an argument of %s, never as part of the format
            // string, so per cent signs inside it have to come out unchanged.
            FtsUDR::throwException(&session.status, "Index \"%s\" not exists", value.constData());
            QFAIL("no error raised");
        } catch (const Firebird::FbException& error) {
            // The vector belongs to the exception's status, so it may be read only inside this
            // handler.
            const ISC_STATUS* vector = error.getStatus()->getErrors();
            QCOMPARE(vector[0], ISC_STATUS(isc_arg_gds));
            QCOMPARE(vector[1], ISC_STATUS(335544382));
            QCOMPARE(vector[2], ISC_STATUS(isc_arg_string));
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(vector[3])), expected);
            QCOMPARE(vector[4], ISC_STATUS(isc_arg_end));
            // The same text has to come out when the session turns the error into a message, not
            // just when the vector's argument is read directly.
            QCOMPARE(session.text(error).toUtf8(), expected);
        }
        // The routine's status carries the same error for the engine.
        QCOMPARE(session.status.getErrors()[1], ISC_STATUS(isc_random));
    }

    void fmtStatusKeepsItsTextThroughCopies()
    {
        FtsUDR::IscRandomStatus copy = FtsUDR::IscRandomStatus::createFmtStatus("Section \"%s\" not found", "db");
        // Copied while the first object still holds the section message; the next statement then
        // replaces the contents of the first object. A copy that kept a pointer into the other
        // object's text would lose its message at that point.
        const FtsUDR::IscRandomStatus second = copy;
        copy = FtsUDR::IscRandomStatus("other");
        // Each copy's vector points into its own text.
        QCOMPARE(reinterpret_cast<const char*>(second.getStatus()[3]), second.text());
        // The copy taken before the assignment keeps the old message, while the assigned object
        // shows the new one through its vector.
        QCOMPARE(QByteArray(second.text()), QByteArray("Section \"db\" not found"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(copy.getStatus()[3])), QByteArray("other"));
        // The limit also holds for a text given directly to the constructor, without a format:
        // 3,000 bytes become 2,047.
        QCOMPARE(QByteArray(FtsUDR::IscRandomStatus(std::string(3000, 'z')).text()).size(), 2047);
    }

    // A Firebird error is no std::exception: a handler for those leaves it as it is.
    void firebirdErrorsPassStandardHandlers()
    {
        // The text alone could not tell the two paths apart, because a converted error might carry
        // the same words. The flag shows whether the standard handler was entered.
        bool standardHandler = false;
        const QString text = session.raisedText([&] {
            try {
                FtsUDR::throwException(&session.status, "Analyzer \"%s\" not found.", "x");
            } catch (const std::exception& error) {
                standardHandler = true;
                FtsUDR::throwStdException(&session.status, error);
            }
        });
        QVERIFY(!standardHandler);
        QCOMPARE(text, QStringLiteral("Analyzer \"x\" not found."));

        // The opposite case: hex_to_binary raises a standard exception, which the handler turns
        // into a Firebird error whose text is what() of the original.
        const QString converted = session.raisedText([&] {
            try {
                FtsUDR::hex_to_binary("0G");
            } catch (const std::exception& error) {
                FtsUDR::throwStdException(&session.status, error);
            }
        });
        QCOMPARE(converted, QStringLiteral("not a hex digit"));

        // The message holds a per cent sign and a letter outside ASCII. It has to be passed on as
        // a value and not as a format, and converted from Lucene's wide characters without loss.
        const QString lucene = session.raisedText([&] {
            FtsUDR::throwLuceneException(&session.status, Lucene::IOException(L"No such file: /fts/100% \u00e9"));
        });
        QCOMPARE(lucene, QStringLiteral("No such file: /fts/100% \u00e9"));
    }

    void namesLongerThanTheFieldAreRefused()
    {
        // 252 bytes are still accepted and 253 are refused. The last argument is the word that the
        // message begins with.
        QVERIFY(session.raisedText([&] { FtsUDR::checkMetaName(&session.status, std::string(252, 'n'), "Relation"); })
                    .isEmpty());
        QCOMPARE(session.raisedText([&] { FtsUDR::checkMetaName(&session.status, std::string(253, 'n'), "Relation"); }),
                 QStringLiteral("Relation name is longer than 252 bytes"));
    }

    void hexToBinary_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // Capital and small digits may be mixed in one string. The byte counts are given
        // explicitly throughout these rows, since a result may contain zero bytes.
        QTest::newRow("mixed case") << QByteArray("0a0B") << QByteArray("\x0a\x0b", 2) << QString();
        QTest::newRow("empty") << QByteArray("") << QByteArray() << QString();
        // Starts with a zero byte and goes above 127, so neither a C string's end nor the sign of
        // char may change the result.
        QTest::newRow("all digits") << QByteArray("00ff7F80") << QByteArray("\x00\xff\x7f\x80", 4) << QString();
        // All three characters are valid digits, so the length is the one reason for the refusal.
        QTest::newRow("odd length") << QByteArray("ABC") << QByteArray()
                                    << QStringLiteral("A hexadecimal string has an odd length");
        QTest::newRow("no digit") << QByteArray("0G") << QByteArray() << QStringLiteral("not a hex digit");
        // Number parsers of the C library would stop at a blank or take a leading sign. Here each
        // of the two characters must itself be a digit.
        QTest::newRow("blank") << QByteArray("0 ") << QByteArray() << QStringLiteral("not a hex digit");
        QTest::newRow("sign") << QByteArray("-1") << QByteArray() << QStringLiteral("not a hex digit");
        // The length 2 makes the zero byte part of the text. Its length is therefore even, and the
        // refusal has to come from the check of the digit.
        QTest::newRow("zero byte") << QByteArray("0\0", 2) << QByteArray() << QStringLiteral("not a hex digit");
    }

    void hexToBinary()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        // One body serves both outcomes. A result is accepted only if the row expects no error,
        // and an exception only if its text equals the expected one, so a row that should succeed
        // also fails when something is thrown.
        try {
            const std::vector<unsigned char> result =
                FtsUDR::hex_to_binary(std::string_view(text.constData(), size_t(text.size())));
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(bytesOf(result), bytes);
        } catch (const std::invalid_argument& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), error);
        }
    }

    void binaryToHexIsUpperCaseAndReversible()
    {
        // A length of zero reads nothing and gives an empty string.
        QCOMPARE(QByteArray::fromStdString(FtsUDR::binary_to_hex("", 0)), QByteArray());
        // Zero must become two digits, 00, and 171 is AB, so the result has four digits for two
        // bytes.
        const unsigned char key[] = {0, 171};
        QCOMPARE(QByteArray::fromStdString(FtsUDR::binary_to_hex(key, 2)), QByteArray("00AB"));
        // Holds all 256 byte values once. Those from 128 on are negative where char is signed, and
        // would go wrong if they were used as digits without a conversion to unsigned.
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        const std::string hex = FtsUDR::binary_to_hex(all.constData(), size_t(all.size()));
        QCOMPARE(QByteArray::fromStdString(hex), all.toHex().toUpper());
        // The way back must give the same 256 bytes from the 512 digits.
        QCOMPARE(bytesOf(FtsUDR::hex_to_binary(hex)), all);
    }

    void dialectFromInfoAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<uint>("dialect");
        // The answers contain zero bytes, so each row states its byte count; without it QByteArray
        // would stop at the first zero.
        QTest::newRow("dialect 3") << QByteArray("\x3e\x01\x00\x03\x01", 5) << 3u;
        QTest::newRow("dialect 1") << QByteArray("\x3e\x01\x00\x01\x01", 5) << 1u;
        QTest::newRow("two bytes") << QByteArray("\x3e\x02\x00\x03\x00\x01", 6) << 3u;
        QTest::newRow("no dialect item") << QByteArray("\x01", 1) << 1u;
        QTest::newRow("other item first") << QByteArray("\x04\x02\x00\x10\x00\x3e\x01\x00\x03\x01", 10) << 3u;
        // An item that is present but has an unusable length, none or nine bytes, gives 0. This
        // differs from an answer without a readable item, which counts as dialect 1.
        QTest::newRow("empty item") << QByteArray("\x3e\x00\x00\x01", 4) << 0u;
        QTest::newRow("nine bytes") << QByteArray("\x3e\x09\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x01", 13) << 0u;
        // Here and in the next row the answer ends before the item does. The reader must compare
        // lengths with the size it was given, and fall back to 1 without reading further.
        QTest::newRow("length past the answer") << QByteArray("\x3e\x10\x00\x03", 4) << 1u;
        QTest::newRow("truncated clump") << QByteArray("\x3e\x01", 2) << 1u;
        QTest::newRow("nothing") << QByteArray() << 1u;
    }

    void dialectFromInfoAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(uint, dialect);
        // The size travels with the pointer, because the data has no terminator that the reader
        // could rely on.
        QCOMPARE(FtsUDR::sqlDialectFromInfo(reinterpret_cast<const unsigned char*>(answer.constData()),
                                            size_t(answer.size())),
                 dialect);
    }

    void utf8PrefixEndsOnACharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<int>("maxCharacters");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("fits") << QStringLiteral("abc") << 3 << 3 << QStringLiteral("abc");
        // In this row the byte limit decides, in the next one the limit of characters; whichever
        // is reached first ends the prefix.
        QTest::newRow("ascii cut") << QStringLiteral("abcd") << 3 << 9 << QStringLiteral("abc");
        QTest::newRow("characters cut") << QStringLiteral("abcd") << 9 << 2 << QStringLiteral("ab");
        // The text takes 1 + 2 = 3 bytes. A limit of 2 falls inside the second letter, which is
        // then left out whole, so the prefix is shorter than the limit.
        QTest::newRow("inside two bytes") << QStringLiteral("a\u00e9") << 2 << 9 << QStringLiteral("a");
        // The last character takes bytes 3 to 6, so a limit of 5 drops all of it and two bytes
        // remain.
        QTest::newRow("inside four bytes") << QStringLiteral("ab\U0001D11E") << 5 << 9 << QStringLiteral("ab");
        QTest::newRow("after four bytes") << QStringLiteral("\U0001D11Ex") << 4 << 9 << QStringLiteral("\U0001D11E");
        QTest::newRow("empty") << QString() << 4 << 1 << QString();
    }

    void utf8PrefixEndsOnACharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, maxBytes);
        QFETCH(int, maxCharacters);
        QFETCH(QString, prefix);
        const QByteArray bytes = text.toUtf8();
        // The result is a view and owns no bytes, so the array has to live until the comparison
        // below.
        const std::string_view result = FtsUDR::utf8Prefix(std::string_view(bytes.constData(), size_t(bytes.size())),
                                                           size_t(maxBytes), size_t(maxCharacters));
        QCOMPARE(QString::fromUtf8(result.data(), qsizetype(result.size())), prefix);
    }

    // Every routine clears the engine's buffer and names UTF8.
    void charSetNameFillsTheBuffer()
    {
        char name[32];
        // The buffer is filled with a value other than zero first, so that bytes the function
        // leaves alone would show up in the comparison.
        std::memset(name, 0x7f, sizeof name);
        FtsUDR::writeCharSetName(name, sizeof name);
        // Four letters and 28 zero bytes make up the whole buffer of 32: the rest has to be
        // cleared, not just terminated.
        QCOMPARE(QByteArray(name, sizeof name), QByteArray("UTF8") + QByteArray(28, '\0'));
    }

    void indexFileKinds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        // An empty expected kind means that the name has none. This row and the next show that the
        // ending .gen is enough, whatever stands before it.
        QTest::newRow("segments.gen") << "segments.gen"
                                      << "SEGMENTS_GEN";
        QTest::newRow("_3.gen") << "_3.gen"
                                << "SEGMENTS_GEN";
        QTest::newRow("segments") << "segments"
                                  << "SEGMENTS";
        // A number after the name takes the kind away, although the bare name in the row above has
        // one.
        QTest::newRow("segments_2") << "segments_2" << QString();
        QTest::newRow("deletable") << "deletable"
                                   << "DELETABLE";
        QTest::newRow("_0.cfs") << "_0.cfs"
                                << "COMPOUND_FILE";
        QTest::newRow("_0.cfx") << "_0.cfx"
                                << "COMPOUND_FILE_STORE";
        QTest::newRow("_0_1.del") << "_0_1.del"
                                  << "DELETES";
        QTest::newRow("_0.fnm") << "_0.fnm"
                                << "FIELD_INFOS";
        QTest::newRow("_0.nrm") << "_0.nrm"
                                << "NORMS";
        QTest::newRow("_0.frq") << "_0.frq"
                                << "FREQ";
        QTest::newRow("_0.prx") << "_0.prx"
                                << "PROX";
        QTest::newRow("_0.tis") << "_0.tis"
                                << "TERMS";
        QTest::newRow("_0.tii") << "_0.tii"
                                << "TERMS_INDEX";
        QTest::newRow("_0.fdx") << "_0.fdx"
                                << "FIELDS_INDEX";
        QTest::newRow("_0.fdt") << "_0.fdt"
                                << "FIELDS";
        // This name also ends in f, like the one for PLAIN_NORMS further down, so the longer
        // endings have to be decided before the shorter ones.
        QTest::newRow("_0.tvf") << "_0.tvf"
                                << "VECTORS_FIELDS";
        QTest::newRow("_0.tvd") << "_0.tvd"
                                << "VECTORS_DOCUMENTS";
        QTest::newRow("_0.tvx") << "_0.tvx"
                                << "VECTORS_INDEX";
        QTest::newRow("_0.f3") << "_0.f3" << QString();
        QTest::newRow("_0_1.s3") << "_0_1.s3" << QString();
        QTest::newRow("_0.f") << "_0.f"
                              << "PLAIN_NORMS";
        // Only the last letters decide.
        QTest::newRow("notes") << "notes"
                               << "SEPARATE_NORMS";
        QTest::newRow("write.lock") << "write.lock" << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void indexFileKinds()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        // The kind comes from the name alone: the function is static, and none of these files
        // exists.
        QCOMPARE(QString::fromStdString(FtsUDR::LuceneFileHelper::getIndexFileType(file.toStdWString())), kind);
    }

    void endsWith()
    {
        // A suffix longer than the text is answered with false. The lengths must be compared
        // before they are subtracted, or the position would wrap around.
        QVERIFY(!FtsUDR::LuceneFileHelper::endsWith(L"abc", L"abcd"));
        // The empty suffix matches.
        QVERIFY(FtsUDR::LuceneFileHelper::endsWith(L"abc", L""));
        QVERIFY(FtsUDR::LuceneFileHelper::endsWith(L"abc", L"bc"));
        QVERIFY(!FtsUDR::LuceneFileHelper::endsWith(L"abc", L"ab"));
    }

    // The files of a real index, without what Lucene does not own.
    void indexFilesOfARealIndex()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The index gets a folder of its own below the temporary one, so that it can be removed
        // later in the test.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("index"))));
        const Lucene::String path = dir.filePath(QStringLiteral("index")).toStdWString();
        Lucene::FSDirectoryPtr directory = Lucene::FSDirectory::open(path);
        // An existing folder without an index gives an empty list and no error.
        QVERIFY(FtsUDR::LuceneFileHelper(directory).getIndexFileNames().empty());
        {
            // The third argument makes the writer create a new index instead of opening one. The
            // inner scope ends the writer's life before the folder is listed.
            Lucene::IndexWriterPtr writer =
                Lucene::newLucene<Lucene::IndexWriter>(directory, Lucene::newLucene<Lucene::WhitespaceAnalyzer>(), true,
                                                       Lucene::IndexWriter::MaxFieldLengthUNLIMITED);
            Lucene::DocumentPtr document = Lucene::newLucene<Lucene::Document>();
            document->add(Lucene::newLucene<Lucene::Field>(L"text", L"some words", Lucene::Field::STORE_YES,
                                                           Lucene::Field::INDEX_ANALYZED));
            writer->addDocument(document);
            // Closing commits the document, which writes the segment and the commit file that the
            // checks below look for.
            writer->close();
        }
        // Put beside the finished index after the writer has closed, so that the folder holds a
        // file Lucene did not write.
        QFile stray(dir.filePath(QStringLiteral("index/notes.txt")));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();
        const std::vector<Lucene::String> names = FtsUDR::LuceneFileHelper(directory).getIndexFileNames();
        QStringList listed;
        for (const Lucene::String& name : names)
            listed << QString::fromStdWString(name);
        QVERIFY2(!listed.contains(QStringLiteral("notes.txt")), qPrintable(listed.join(' ')));
        QVERIFY2(listed.contains(QStringLiteral("segments.gen")), qPrintable(listed.join(' ')));
        QVERIFY2(listed.contains(QStringLiteral("_0.cfs")), qPrintable(listed.join(' ')));
        // The current generation's commit file has no kind of its own.
        const QStringList generations = listed.filter(QRegularExpression(QStringLiteral("^segments_\\d+$")));
        // One commit leaves one such file. Lucene writes generations in base 36, but the first
        // ones are plain digits, which the pattern matches.
        QCOMPARE(generations.size(), 1);
        QCOMPARE(FtsUDR::LuceneFileHelper::getIndexFileType(generations.first().toStdWString()), std::string());

        // A removed folder: Lucene's error reaches the caller.
        QVERIFY(QDir(dir.filePath(QStringLiteral("index"))).removeRecursively());
        // The directory object was opened while the folder existed and is still alive, so the
        // failure arises when the files are listed.
        QVERIFY_THROWS_EXCEPTION(Lucene::LuceneException, FtsUDR::LuceneFileHelper(directory).getIndexFileNames());
    }
};

// Runs the tests under a QCoreApplication, without a display. The generated include that follows
// is needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFtsFrame)
#include "tst_fts_frame.moc"
