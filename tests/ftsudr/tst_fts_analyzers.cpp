// The catalogue of system analyzers and the English analyzer, linked directly:
// names, order and stop-word flags of the 33 entries, look-up without regard to
// letter case, the default stop words, the refusal of stop words by the four
// analyzers that take none, and the English chain (lower case, stop words before
// Porter stems, token length, one saved chain per thread).

#include "ftsudr/support/EnglishAnalyzer.h"
#include "ftsudr/support/LuceneAnalyzerFactory.h"

#include <lucene++/LuceneHeaders.h>
#include <lucene++/TermAttribute.h>

#include "tests/ftsudr/FtsEngineSession.h"

#include <QTest>

#include <thread>

using FtsTestSupport::FtsEngineSession;

namespace {

// The order is part of the test: it is compared entry by entry with the catalogue. A new analyzer
// needs its line here at the right place, and everyAnalyzerBuilds then covers it too.
const QStringList catalogueOrder = {"ARABIC",
                                    "BRAZILIAN",
                                    "CHINESE",
                                    "CJK",
                                    "CZECH",
                                    "DUTCH",
                                    "ENGLISH",
                                    "FRENCH",
                                    "GERMAN",
                                    "GREEK",
                                    "KEYWORD",
                                    "PERSIAN",
                                    "RUSSIAN",
                                    "SIMPLE",
                                    "SNOWBALL(DANISH)",
                                    "SNOWBALL(DUTCH)",
                                    "SNOWBALL(ENGLISH)",
                                    "SNOWBALL(FINNISH)",
                                    "SNOWBALL(FRENCH)",
                                    "SNOWBALL(GERMAN)",
                                    "SNOWBALL(HUNGARIAN)",
                                    "SNOWBALL(ITALIAN)",
                                    "SNOWBALL(NORWEGIAN)",
                                    "SNOWBALL(PORTER)",
                                    "SNOWBALL(PORTUGUESE)",
                                    "SNOWBALL(ROMANIAN)",
                                    "SNOWBALL(RUSSIAN)",
                                    "SNOWBALL(SPANISH)",
                                    "SNOWBALL(SWEDISH)",
                                    "SNOWBALL(TURKISH)",
                                    "STANDARD",
                                    "STOP",
                                    "WHITESPACE"};

// Serves two tests: the expected flag of each catalogue entry and the analyzers that must refuse a
// stop-word set.
const QStringList withoutStopWords = {"SIMPLE", "WHITESPACE", "KEYWORD", "CHINESE"};

// Lucene's English stop words.
const QStringList englishStopWords = {"a",    "an",   "and",  "are",  "as",   "at",    "be",   "but",   "by",
                                      "for",  "if",   "in",   "into", "is",   "it",    "no",   "not",   "of",
                                      "on",   "or",   "such", "that", "the",  "their", "then", "there", "these",
                                      "they", "this", "to",   "was",  "will", "with"};

// Takes a copy, so the shared constant lists keep their order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Sorted because the set promises no order of its own; expected lists are sorted the same way
// before comparing.
QStringList wordsOf(const FtsUDR::StopWordSet& set)
{
    QStringList words;
    for (const Lucene::String& word : set)
        words << QString::fromStdWString(word);
    return sorted(words);
}

// An empty list still gives a real set without words, which differs from passing no set and
// getting an analyzer's defaults.
FtsUDR::StopWordSet setOf(const QStringList& words)
{
    FtsUDR::StopWordSet set = FtsUDR::StopWordSet::newInstance();
    for (const QString& word : words)
        set.add(word.toStdWString());
    return set;
}

// The attribute is one object that the stream refills for each token, so it is fetched once and
// its text copied on every step. The stream is used up afterwards.
QStringList termsOf(const Lucene::TokenStreamPtr& stream)
{
    QStringList terms;
    const Lucene::TermAttributePtr term = stream->addAttribute<Lucene::TermAttribute>();
    stream->reset();
    while (stream->incrementToken())
        terms << QString::fromStdWString(term->term());
    return terms;
}

QStringList analyze(const Lucene::AnalyzerPtr& analyzer, const QString& text)
{
    return termsOf(analyzer->tokenStream(L"", Lucene::newLucene<Lucene::StringReader>(text.toStdWString())));
}

// The flag the English analyzer hands to the tokenizer of a reused chain.
class EnglishAnalyzerProbe : public Lucene::EnglishAnalyzer
{
public:
    using Lucene::EnglishAnalyzer::EnglishAnalyzer;
    // The member is not public in the analyzer, hence the derived class.
    bool replacesInvalidAcronyms() const { return replaceInvalidAcronym; }
};

} // namespace

// The data functions feed the test slots of the same name. Most checks go through the catalogue;
// those of the reused chain build the English analyzer directly, because they need its own
// methods.
class TestFtsAnalyzers : public QObject
{
    Q_OBJECT

private:
    // Never opened: the tests use only its throwing status and its error formatting, so no
    // database is needed.
    FtsEngineSession session;
    FtsUDR::LuceneAnalyzerFactory catalogue;

private slots:
    void catalogueListsTheAnalyzersInOrder()
    {
        const std::list<FtsUDR::AnalyzerInfo> infos = catalogue.getAnalyzerInfos();
        QStringList names;
        for (const FtsUDR::AnalyzerInfo& info : infos) {
            names << QString::fromStdString(info.analyzerName);
            QVERIFY(info.baseAnalyzer.empty());
            QVERIFY(info.systemFlag);
            QCOMPARE(info.stopWordsSupported, !withoutStopWords.contains(QString::fromStdString(info.analyzerName)));
        }
        QCOMPARE(names, catalogueOrder);
        QStringList unordered;
        // Compared without regard to order, but a missing or doubled name still shows, because the
        // sorted lists must be equal in length.
        for (const std::string& name : catalogue.getAnalyzerNames())
            unordered << QString::fromStdString(name);
        QCOMPARE(sorted(unordered), sorted(catalogueOrder));
    }

    void lookUpIgnoresLetterCaseOnly_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("lower") << QByteArray("standard") << true;
        QTest::newRow("mixed") << QByteArray("Standard") << true;
        QTest::newRow("upper") << QByteArray("STANDARD") << true;
        QTest::newRow("blank before") << QByteArray(" STANDARD") << false;
        QTest::newRow("blank after") << QByteArray("STANDARD ") << false;
        QTest::newRow("snowball lower") << QByteArray("snowball(english)") << true;
        QTest::newRow("snowball blank") << QByteArray("SNOWBALL (ENGLISH)") << false;
        QTest::newRow("snowball unclosed") << QByteArray("SNOWBALL(ENGLISH") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("prefix") << QByteArray("STAN") << false;
        // The explicit size 9 keeps the zero byte behind the eight letters as part of the name.
        QTest::newRow("zero byte") << QByteArray("STANDARD\0", 9) << false;
        // The single byte is not valid UTF-8. The expected message passes through the same
        // fromUtf8 conversion as the engine's text, so both show the same replacement character.
        QTest::newRow("latin-1 letter") << QByteArray("ENGL\xc4SH") << false;
    }

    void lookUpIgnoresLetterCaseOnly()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, found);
        // Built with the size, since a plain C string would end at the zero byte and turn that row
        // into a valid "STANDARD".
        const std::string_view view(name.constData(), size_t(name.size()));
        QCOMPARE(catalogue.hasAnalyzer(view), found);
        if (found) {
            // The answer carries the name as it was asked for, not the catalogue's spelling:
            // "standard" comes back as "standard".
            QCOMPARE(catalogue.getAnalyzerInfo(&session.status, view).analyzerName, std::string(view));
            QVERIFY(catalogue.createAnalyzer(&session.status, view));
        } else {
            // For an unknown name this call answers false, where the three below raise an error.
            QVERIFY(!catalogue.isStopWordsSupported(view));
            const QString expected = QStringLiteral("Analyzer \"%1\" not found.").arg(QString::fromUtf8(name));
            // An error text is read as a C string and would end at the zero byte, so that row
            // checks only the two calls that raise nothing.
            if (!name.contains('\0')) {
                // raisedText is empty when nothing was raised, so a missing refusal fails the
                // comparison as well.
                QCOMPARE(session.raisedText([&] { catalogue.createAnalyzer(&session.status, view); }), expected);
                QCOMPARE(session.raisedText([&] { catalogue.getAnalyzerInfo(&session.status, view); }), expected);
                QCOMPARE(session.raisedText([&] { catalogue.getAnalyzerStopWords(&session.status, view); }), expected);
            }
        }
    }

    void defaultStopWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("STANDARD") << "STANDARD" << englishStopWords;
        QTest::newRow("STOP") << "STOP" << englishStopWords;
        QTest::newRow("ENGLISH") << "english" << englishStopWords;
        QTest::newRow("SNOWBALL(PORTER)") << "SNOWBALL(PORTER)" << englishStopWords;
        QTest::newRow("KEYWORD") << "KEYWORD" << QStringList();
        QTest::newRow("SIMPLE") << "SIMPLE" << QStringList();
        // Takes stop words, has none of its own.
        QTest::newRow("SNOWBALL(SPANISH)") << "SNOWBALL(SPANISH)" << QStringList();
    }

    void defaultStopWords()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, words);
        const std::string utf8 = name.toStdString();
        // The row for "english" in lower case also shows that this look-up ignores letter case.
        QCOMPARE(wordsOf(catalogue.getAnalyzerStopWords(&session.status, utf8)), sorted(words));
    }

    // Every entry builds and analyses; the ones with stop words also with a set of their own.
    void everyAnalyzerBuilds()
    {
        for (const QString& name : catalogueOrder) {
            const std::string utf8 = name.toStdString();
            // At least one term has to remain from this text, whatever stop words or stemming the
            // analyzer applies.
            const QStringList terms =
                analyze(catalogue.createAnalyzer(&session.status, utf8), QStringLiteral("The Quick fox"));
            QVERIFY2(!terms.isEmpty(), qPrintable(name));
            if (catalogue.isStopWordsSupported(utf8)) {
                // The text is in lower case here, so the entry "quick" matches whether or not a
                // chain folds letters before its stop filter.
                const QStringList withSet = analyze(catalogue.createAnalyzer(&session.status, utf8, setOf({"quick"})),
                                                    QStringLiteral("The quick fox"));
                QVERIFY2(!withSet.contains(QStringLiteral("quick")), qPrintable(name + ": " + withSet.join(' ')));
            }
        }
    }

    // An empty analyzer from one of the four would end the engine: refused instead.
    void stopWordsForAnAnalyzerWithoutThemAreRefused()
    {
        for (const QString& name : withoutStopWords) {
            const std::string utf8 = name.toStdString();
            // The catalogue raises the error before any analyzer is handed out; the message
            // repeats the name as passed.
            QCOMPARE(session.raisedText([&] { catalogue.createAnalyzer(&session.status, utf8, setOf({"a"})); }),
                     QStringLiteral("Analyzer \"%1\" does not support stop words.").arg(name));
        }
    }

    // The second row proves the order of the chain: "theses" stems to "these", itself a stop word,
    // and has to survive. A stop filter placed after the stemmer would remove it and leave only
    // "thesi".
    void englishChain_data()
    {
        QTest::addColumn<QStringList>("stopWords");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("stems") << englishStopWords << "Running runs RUN" << QStringList{"run", "run", "run"};
        // "the" goes before stemming; "these" would stem to "these" anyway.
        QTest::newRow("stop words first")
            << englishStopWords << "The thesis of these theses" << QStringList{"thesi", "these"};
        // Tokens are lowered before the stop filter, but the entries are taken as they stand.
        // "Quick" therefore matches none of the three tokens, while "quick" in the next row
        // removes them all.
        QTest::newRow("capital stop entry")
            << QStringList{"Quick"} << "quick Quick QUICK" << QStringList{"quick", "quick", "quick"};
        QTest::newRow("lower stop entry") << QStringList{"quick"} << "quick Quick QUICK" << QStringList();
        // With an empty set "the" and "are" pass the filter, and the stemmer shortens "are" to
        // "ar".
        QTest::newRow("no stop words") << QStringList() << "The Cats are running"
                                       << QStringList{"the", "cat", "ar", "run"};
    }

    void englishChain()
    {
        QFETCH(QStringList, stopWords);
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        const Lucene::EnglishAnalyzerPtr analyzer =
            Lucene::newLucene<Lucene::EnglishAnalyzer>(Lucene::LuceneVersion::LUCENE_CURRENT, setOf(stopWords));
        // tokenStream builds a fresh chain, so this result does not depend on a saved one.
        QCOMPARE(analyze(analyzer, text), terms);
        // The reused chain gives the same.
        QCOMPARE(
            termsOf(analyzer->reusableTokenStream(L"", Lucene::newLucene<Lucene::StringReader>(text.toStdWString()))),
            terms);
        QCOMPARE(QString::fromStdWString(analyzer->getClassName()), QStringLiteral("EnglishAnalyzer"));
    }

    void englishAnalyzerDefaults()
    {
        // Built without a set, so the analyzer falls back on its default stop words.
        const boost::shared_ptr<EnglishAnalyzerProbe> probe =
            Lucene::newLucene<EnglishAnalyzerProbe>(Lucene::LuceneVersion::LUCENE_CURRENT);
        QVERIFY(probe->replacesInvalidAcronyms());
        QCOMPARE(probe->getMaxTokenLength(), 255);
        QCOMPARE(wordsOf(Lucene::EnglishAnalyzer::getDefaultStopSet()), sorted(englishStopWords));
        // Goes through the catalogue to show that its entry uses the same defaults: "the" is
        // dropped, the other two words are stemmed.
        QCOMPARE(analyze(catalogue.createAnalyzer(&session.status, "ENGLISH"), QStringLiteral("the running dogs")),
                 (QStringList{"run", "dog"}));
    }

    // A new length applies to the reused chain at its next use, without a new chain.
    void maxTokenLengthAppliesToTheReusedChain()
    {
        const Lucene::EnglishAnalyzerPtr analyzer =
            Lucene::newLucene<Lucene::EnglishAnalyzer>(Lucene::LuceneVersion::LUCENE_CURRENT);
        // The words have 5, 11 and 16 letters. All three fit the default limit of 255; with the
        // limit at 10 the second is too long by just one.
        const QString text = QStringLiteral("short elevenchars abcdefghijklmnop");
        const Lucene::TokenStreamPtr first =
            analyzer->reusableTokenStream(L"", Lucene::newLucene<Lucene::StringReader>(text.toStdWString()));
        // Reads the stream to its end before the next request, which puts the same chain on a new
        // reader.
        QCOMPARE(termsOf(first).size(), 3);
        analyzer->setMaxTokenLength(10);
        const Lucene::TokenStreamPtr second =
            analyzer->reusableTokenStream(L"", Lucene::newLucene<Lucene::StringReader>(text.toStdWString()));
        // The same object must come back; a chain built anew would pick up the limit anyway and
        // prove nothing about reuse.
        QCOMPARE(second.get(), first.get());
        const QStringList terms = termsOf(second);
        // Tokens over the limit are dropped whole, not cut to ten letters.
        QCOMPARE(terms, QStringList{"short"});
    }

    void eachThreadHasItsOwnChain()
    {
        const Lucene::EnglishAnalyzerPtr analyzer =
            Lucene::newLucene<Lucene::EnglishAnalyzer>(Lucene::LuceneVersion::LUCENE_CURRENT);
        // Each thread writes only the slots of its own index and the main thread reads them after
        // both joins, so no lock is needed.
        Lucene::TokenStream* streams[2] = {nullptr, nullptr};
        QStringList terms[2];
        auto work = [&](int i) {
            const Lucene::TokenStreamPtr stream =
                analyzer->reusableTokenStream(L"", Lucene::newLucene<Lucene::StringReader>(L"jumping foxes"));
            streams[i] = stream.get();
            // The terms are collected before the chain is requested again, since that request
            // gives it the reader for "x".
            terms[i] = termsOf(stream);
            // The same thread gets its chain back.
            if (analyzer->reusableTokenStream(L"", Lucene::newLucene<Lucene::StringReader>(L"x")).get() != streams[i])
                streams[i] = nullptr;
        };
        std::thread one(work, 0);
        std::thread two(work, 1);
        one.join();
        two.join();
        // A null slot means that the thread got a different chain the second time. The checks
        // stand here, not in the threads, because a failing QVERIFY only returns from the function
        // it is in.
        QVERIFY(streams[0] && streams[1]);
        QVERIFY(streams[0] != streams[1]);
        QCOMPARE(terms[0], (QStringList{"jump", "fox"}));
        // Equal terms show that neither thread disturbed the other's tokens.
        QCOMPARE(terms[1], terms[0]);
    }
};

// Runs the slots under a QCoreApplication, without a display. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestFtsAnalyzers)
#include "tst_fts_analyzers.moc"
