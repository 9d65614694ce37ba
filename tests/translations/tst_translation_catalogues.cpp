// The translation catalogues against the code: lupdate on the tree changes none
// of them; every message of every language is translated, with the number of
// plural forms of its language; a translation keeps the placeholders and the
// markup of its source; and no language keeps more than a few percent of its
// messages in English, names and technical words aside; each language names an
// acquisition, a case, evidence and the chain of custody with one word each
// (translations/glossary.txt), and a name that several texts share
// (translations/names.txt) with one translation; in a right-to-left language every label begins
// with a right-to-left letter and no mnemonic marks a letter of a joined
// script; a translation names the zone UTC as often as its source. The English catalogue holds the messages with
// plural forms only (lupdate -pluralonly): every other text shows its source.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Share of a language's messages that may equal their source.
constexpr double IdenticalShareLimit = 0.05;
// Messages named in a failure, at most.
constexpr int ShownMessages = 15;

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type; // of the translation: empty when finished
    bool numerus = false;
    QStringList translations; // one, or one per plural form

    QString name() const
    {
        QString text = context + QStringLiteral(" | ") + source;
        if (!comment.isEmpty())
            text += QStringLiteral(" | ") + comment;
        return text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
};

struct Catalogue
{
    QString language; // the TS file's attribute
    QList<Message> messages;
    QString error;
};

Catalogue readAll(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            catalogue.messages.append(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            catalogue.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // The forms of a plural message are elements of their own.
            if (!message.numerus)
                message.translations = {xml.readElementText()};
        } else if (name == u"numerusform") {
            message.translations.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

QString sourceDir()
{
    return qEnvironmentVariable("QUORVEX_SOURCE_DIR");
}

QJsonObject manifest()
{
    QFile file(QStringLiteral(QUORVEX_CATALOGUE_MANIFEST));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList textArray(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list.append(item.toString());
    return list;
}

// Code, plural forms and name a line, as translations/languages.txt lists them.
QHash<QString, int> pluralForms()
{
    QHash<QString, int> forms;
    QFile file(sourceDir() + QStringLiteral("/translations/languages.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return forms;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() >= 2)
            forms.insert(fields.at(0), fields.at(1).toInt());
    }
    return forms;
}

// The lines of a list under translations/, without the empty ones and the
// comments.
QStringList listedLines(const QString& fileName)
{
    QStringList lines;
    QFile file(sourceDir() + QStringLiteral("/translations/") + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.append(line);
    }
    return lines;
}

QSet<QString> untranslatedWords()
{
    const QStringList words = listedLines(QStringLiteral("untranslated-words.txt"));
    return QSet<QString>(words.cbegin(), words.cend());
}

// The words of translations/glossary.txt: per English word, the stems of each
// language and the messages ("context | source") that use the word otherwise.
struct Term
{
    QString word;
    QHash<QString, QStringList> stems;
    QSet<QString> exceptions; // "language|context|source", language "*" for all
};

QList<Term> glossary()
{
    QList<Term> terms;
    QFile file(sourceDir() + QStringLiteral("/translations/glossary.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return terms;
    QList<QStringList> exceptions;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.first() == QLatin1String("except")) {
            if (fields.size() >= 5)
                exceptions.append({fields.at(1), fields.at(2), fields.at(3), fields.mid(4).join(QLatin1Char(' '))});
            continue;
        }
        Term term;
        term.word = fields.takeFirst();
        for (const QString& field : fields)
            term.stems.insert(field.section(QLatin1Char('='), 0, 0),
                              field.section(QLatin1Char('='), 1).split(QLatin1Char('|')));
        terms.append(term);
    }
    for (const QStringList& exception : exceptions) {
        for (Term& term : terms) {
            if (term.word == exception.at(0))
                term.exceptions.insert(exception.mid(1).join(QLatin1Char('|')));
        }
    }
    return terms;
}

// The names of translations/names.txt, one a line.
QStringList sharedNames()
{
    return listedLines(QStringLiteral("names.txt"));
}

// The language of a catalogue file: the code after the last "_".
QString languageOf(const QString& path)
{
    const QString base = QFileInfo(path).completeBaseName();
    return base.mid(base.lastIndexOf(QLatin1Char('_')) + 1);
}

const QRegularExpression& placeholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    return pattern;
}

QString richTextTags()
{
    return QStringLiteral("a|address|b|big|blockquote|body|br|center|cite|code|dd|dfn|div|dl|dt|em|font|h[1-6]|head|"
                          "hr|html|i|img|kbd|li|meta|nobr|ol|p|pre|qt|s|samp|small|span|strong|sub|sup|table|tbody|"
                          "td|tfoot|th|thead|title|tr|tt|u|ul|var");
}

const QRegularExpression& markupPattern()
{
    // The tags of Qt's rich text and the entities; a text in angle brackets such
    // as "<empty>" is no markup and is translated.
    static const QRegularExpression pattern(
        QStringLiteral("</?(?:%1)\\b[^<>]*>|&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);").arg(richTextTags()),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QStringList sortedMatches(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// A text without its placeholders and its closing colon, as a label and its
// translation name a thing: "Name: %1" and "Name :" read "Name".
QString labelName(QString text)
{
    text.remove(placeholderPattern());
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
        text = text.chopped(1).trimmed();
    return text;
}

// Why a translation does not keep the placeholders and markup of its source;
// empty when it does. A plural form may leave out %n (a language may write
// "one file" for its singular), never another placeholder.
QString placeholderProblem(const QString& source, const QString& translation, bool pluralForm)
{
    QStringList wanted = sortedMatches(placeholderPattern(), source);
    QStringList given = sortedMatches(placeholderPattern(), translation);
    if (pluralForm) {
        const auto plural = [](const QString& token) { return token.endsWith(QLatin1Char('n')); };
        if (!std::any_of(given.cbegin(), given.cend(), plural))
            wanted.removeIf(plural);
    }
    if (wanted != given)
        return QStringLiteral("placeholders %1, source %2")
            .arg(given.join(QLatin1Char(' ')), wanted.join(QLatin1Char(' ')));
    const QStringList markup = sortedMatches(markupPattern(), source);
    const QStringList translatedMarkup = sortedMatches(markupPattern(), translation);
    if (markup != translatedMarkup)
        return QStringLiteral("markup %1, source %2")
            .arg(translatedMarkup.join(QLatin1Char(' ')), markup.join(QLatin1Char(' ')));
    return QString();
}

// Whether the source is made of names and technical words alone.
bool onlyUntranslatedWords(const QString& source, const QSet<QString>& words)
{
    QString text = source;
    text.remove(placeholderPattern());
    text.remove(markupPattern());
    static const QRegularExpression token(QStringLiteral("[\\p{L}][\\p{L}\\p{N}_.\\-]*[\\p{L}\\p{N}]|\\p{L}"));
    for (QRegularExpressionMatchIterator it = token.globalMatch(text); it.hasNext();) {
        if (!words.contains(it.next().captured()))
            return false;
    }
    return true;
}

QString listed(const QStringList& names, qsizetype total)
{
    QString text = names.mid(0, ShownMessages).join(QStringLiteral("\n  "));
    if (total > ShownMessages)
        text += QStringLiteral("\n  ... and %1 more").arg(total - ShownMessages);
    return QStringLiteral("\n  ") + text;
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

    QJsonObject m_manifest;
    QHash<QString, int> m_forms;

    QJsonObject catalogue(const QString& prefix) const
    {
        for (const QJsonValue& value : m_manifest.value(QStringLiteral("catalogues")).toArray()) {
            if (value.toObject().value(QStringLiteral("catalogue")).toString() == prefix)
                return value.toObject();
        }
        return {};
    }

    QStringList allFiles() const
    {
        QStringList files;
        for (const QJsonValue& value : m_manifest.value(QStringLiteral("catalogues")).toArray()) {
            const QJsonObject entry = value.toObject();
            files << textArray(entry.value(QStringLiteral("translated")))
                  << entry.value(QStringLiteral("sourceLanguage")).toString();
        }
        return files;
    }

    static QString relative(const QString& path) { return QDir(sourceDir()).relativeFilePath(path); }

private slots:
    void initTestCase()
    {
        m_manifest = manifest();
        QVERIFY2(!m_manifest.isEmpty(), QUORVEX_CATALOGUE_MANIFEST);
        m_forms = pluralForms();
        QVERIFY(m_forms.contains(QStringLiteral("en")));
    }

    void cataloguesAreCurrent_data()
    {
        QTest::addColumn<QString>("prefix");
        for (const QJsonValue& value : m_manifest.value(QStringLiteral("catalogues")).toArray()) {
            const QString prefix = value.toObject().value(QStringLiteral("catalogue")).toString();
            QTest::newRow(qPrintable(prefix)) << prefix;
        }
    }

    // lupdate, as "make translations" runs it, into copies of the catalogues
    // changes none of them.
    void cataloguesAreCurrent()
    {
        QFETCH(QString, prefix);
        const QJsonObject entry = catalogue(prefix);
        const QString project = entry.value(QStringLiteral("project")).toString();
        QVERIFY2(QFileInfo::exists(project), qPrintable(project));
        QTemporaryDir copies;
        QVERIFY(copies.isValid());
        const QList<QPair<QStringList, QStringList>> runs = {
            {textArray(entry.value(QStringLiteral("translated"))),
             textArray(m_manifest.value(QStringLiteral("options")))},
            {{entry.value(QStringLiteral("sourceLanguage")).toString()},
             textArray(m_manifest.value(QStringLiteral("sourceLanguageOptions")))}};
        for (const auto& [files, options] : runs) {
            QStringList copied;
            for (const QString& file : files) {
                const QString copy = copies.filePath(QFileInfo(file).fileName());
                QVERIFY(QFile::copy(file, copy));
                copied.append(copy);
            }
            QProcess lupdate;
            lupdate.setProcessChannelMode(QProcess::MergedChannels);
            lupdate.start(m_manifest.value(QStringLiteral("lupdate")).toString(),
                          QStringList{QStringLiteral("-project"), project} + options +
                              QStringList{QStringLiteral("-ts")} + copied);
            QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
            QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                     lupdate.readAll().constData());
            for (qsizetype i = 0; i < files.size(); ++i) {
                QFile original(files.at(i));
                QFile updated(copied.at(i));
                QVERIFY(original.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
                if (original.readAll() == updated.readAll())
                    continue;
                QSet<QString> before;
                for (const Message& message : readAll(files.at(i)).messages)
                    before.insert(message.name());
                QSet<QString> after;
                for (const Message& message : readAll(copied.at(i)).messages)
                    after.insert(message.name());
                QStringList added = QSet<QString>(after).subtract(before).values();
                QStringList removed = QSet<QString>(before).subtract(after).values();
                added.sort();
                removed.sort();
                QFAIL(qPrintable(
                    QStringLiteral("%1 is not current with the code; \"make translations\" refreshes it. "
                                   "New in the code:%2\nNo longer in the code:%3")
                        .arg(relative(files.at(i)), listed(added, added.size()), listed(removed, removed.size()))));
            }
        }
    }

    void messagesTranslated_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : allFiles())
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }

    // Every message has its translation, finished, with one form per plural
    // form of its language; the English catalogue holds plural messages only.
    void messagesTranslated()
    {
        QFETCH(QString, file);
        const Catalogue read = readAll(file);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        const QString code = languageOf(file);
        QVERIFY2(read.language.section(QLatin1Char('_'), 0, 0) == code,
                 qPrintable(QStringLiteral("the catalogue's language is %1").arg(read.language)));
        QVERIFY2(m_forms.contains(code), qPrintable(code));
        const int forms = m_forms.value(code);
        const bool sourceLanguage = code == QLatin1String("en");
        QStringList unfinished;
        QStringList wrongForms;
        QStringList notPlural;
        for (const Message& message : read.messages) {
            if (sourceLanguage && !message.numerus)
                notPlural.append(message.name());
            const bool empty = std::any_of(message.translations.cbegin(), message.translations.cend(),
                                           [](const QString& text) { return text.isEmpty(); });
            if (!message.type.isEmpty() || message.translations.isEmpty() || empty)
                unfinished.append(message.name());
            else if (message.numerus && message.translations.size() != forms)
                wrongForms.append(message.name());
        }
        QVERIFY2(notPlural.isEmpty(), qPrintable(QStringLiteral("messages without plural forms in the English "
                                                                "catalogue:%1")
                                                     .arg(listed(notPlural, notPlural.size()))));
        QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("%1 of %2 messages unfinished:%3")
                                                      .arg(unfinished.size())
                                                      .arg(read.messages.size())
                                                      .arg(listed(unfinished, unfinished.size()))));
        QVERIFY2(wrongForms.isEmpty(), qPrintable(QStringLiteral("messages without %1 plural forms:%2")
                                                      .arg(forms)
                                                      .arg(listed(wrongForms, wrongForms.size()))));
    }

    void placeholdersAndMarkupKept_data() { messagesTranslated_data(); }

    // Each translation (finished or not: lrelease ships both) has the
    // placeholders and the markup of its source.
    void placeholdersAndMarkupKept()
    {
        QFETCH(QString, file);
        const Catalogue read = readAll(file);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QStringList problems;
        for (const Message& message : read.messages) {
            for (const QString& translation : message.translations) {
                if (translation.isEmpty())
                    continue;
                const QString problem = placeholderProblem(message.source, translation, message.numerus);
                if (!problem.isEmpty())
                    problems.append(message.name() + QStringLiteral(" (") + problem + QLatin1Char(')'));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 translations differ from their source:%2")
                                                    .arg(problems.size())
                                                    .arg(listed(problems, problems.size()))));
    }

    void rightToLeftLabelsReadRightToLeft_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : allFiles()) {
            if (QLocale(languageOf(file)).textDirection() == Qt::RightToLeft)
                QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
        }
    }

    // In a right-to-left language a label (a text that ends in a colon) begins
    // with a right-to-left letter: a text is laid out in the direction of its
    // first letter, so "IP:" would stand with its colon away from its value and
    // read as if the value came first.
    void rightToLeftLabelsReadRightToLeft()
    {
        QFETCH(QString, file);
        const Catalogue read = readAll(file);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QStringList leftToRight;
        for (const Message& message : read.messages) {
            if (!message.source.trimmed().endsWith(QLatin1Char(':')))
                continue;
            for (const QString& translation : message.translations) {
                const auto strong = std::find_if(translation.cbegin(), translation.cend(), [](QChar c) {
                    return c.direction() == QChar::DirL || c.direction() == QChar::DirR ||
                           c.direction() == QChar::DirAL;
                });
                if (strong != translation.cend() && strong->direction() == QChar::DirL)
                    leftToRight.append(message.name() + QStringLiteral(" (") + translation + QLatin1Char(')'));
            }
        }
        QVERIFY2(leftToRight.isEmpty(), qPrintable(QStringLiteral("%1 labels begin with a left-to-right letter:%2")
                                                       .arg(leftToRight.size())
                                                       .arg(listed(leftToRight, leftToRight.size()))));
    }

    void mnemonicsOffJoinedLetters_data() { rightToLeftLabelsReadRightToLeft_data(); }

    // In a right-to-left language no mnemonic ("&" before a letter) marks a
    // letter of a joined script: Qt draws the marked letter apart, cut from the
    // letters it joins, and underlines it through the dots below the line. A
    // doubled "&&" is an ampersand; an entity ("&amp;") marks no joined letter.
    void mnemonicsOffJoinedLetters()
    {
        QFETCH(QString, file);
        const Catalogue read = readAll(file);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QStringList marked;
        for (const Message& message : read.messages) {
            for (const QString& translation : message.translations) {
                for (qsizetype i = 0; i + 1 < translation.size(); ++i) {
                    if (translation.at(i) != QLatin1Char('&'))
                        continue;
                    if (translation.at(i + 1) == QLatin1Char('&')) {
                        ++i;
                        continue;
                    }
                    const QChar letter = translation.at(i + 1);
                    if (letter.isLetter() && letter.joiningType() != QChar::Joining_None) {
                        marked.append(message.name() + QStringLiteral(" (") + translation + QLatin1Char(')'));
                        break;
                    }
                }
            }
        }
        QVERIFY2(marked.isEmpty(), qPrintable(QStringLiteral("%1 translations mark a joined letter:%2")
                                                  .arg(marked.size())
                                                  .arg(listed(marked, marked.size()))));
    }

    void termsTranslatedAlike_data() { languagesTranslated_data(); }

    // One word for one thing: in each language every message that names an
    // acquisition, a case, evidence or the chain of custody names it with the
    // word that the glossary gives for the language.
    void termsTranslatedAlike()
    {
        QFETCH(QString, language);
        const QList<Term> terms = glossary();
        QVERIFY(terms.size() >= 4);
        QStringList otherwise;
        for (const Term& term : terms) {
            QVERIFY2(term.stems.contains(language), qPrintable(term.word));
            const QRegularExpression named(QStringLiteral("\\b%1s?\\b").arg(term.word),
                                           QRegularExpression::CaseInsensitiveOption);
            for (const QString& file : allFiles()) {
                if (languageOf(file) != language)
                    continue;
                for (const Message& message : readAll(file).messages) {
                    if (!named.match(message.source).hasMatch() ||
                        term.exceptions.contains(language + QLatin1Char('|') + message.context + QLatin1Char('|') +
                                                 message.source) ||
                        term.exceptions.contains(QStringLiteral("*|") + message.context + QLatin1Char('|') +
                                                 message.source))
                        continue;
                    for (const QString& translation : message.translations) {
                        const QStringList& stems = term.stems.value(language);
                        const bool holds =
                            std::any_of(stems.cbegin(), stems.cend(), [&translation](const QString& stem) {
                                return translation.contains(stem, Qt::CaseInsensitive);
                            });
                        if (!holds)
                            otherwise.append(term.word + QStringLiteral(": ") + message.name() + QStringLiteral(" (") +
                                             translation + QLatin1Char(')'));
                    }
                }
            }
        }
        QVERIFY2(otherwise.isEmpty(),
                 qPrintable(QStringLiteral("%1 messages name a thing otherwise than the glossary:%2")
                                .arg(otherwise.size())
                                .arg(listed(otherwise, otherwise.size()))));
    }

    void namesTranslatedAlike_data() { languagesTranslated_data(); }

    // One name for one thing: where the form, the details, the chain of
    // custody and the report (or a button and the custody row of its press)
    // share a name, each language gives it one translation, and a sentence
    // that names it holds that translation.
    void namesTranslatedAlike()
    {
        QFETCH(QString, language);
        const QStringList names = sharedNames();
        QVERIFY(!names.isEmpty());
        QList<Message> messages;
        for (const QString& file : allFiles()) {
            if (languageOf(file) == language)
                messages << readAll(file).messages;
        }
        QStringList otherwise;
        for (const QString& name : names) {
            const QRegularExpression written(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name)));
            QSet<QString> translated;
            QStringList labels;
            QList<const Message*> sentences;
            for (const Message& message : messages) {
                if (labelName(message.source).compare(name, Qt::CaseInsensitive) == 0) {
                    labels.append(message.name());
                    for (const QString& translation : message.translations)
                        translated.insert(labelName(translation).toLower());
                } else if (written.match(message.source).hasMatch()) {
                    sentences.append(&message);
                }
            }
            // A name that one text alone has is shared no more.
            QVERIFY2(labels.size() >= 2,
                     qPrintable(name + QStringLiteral(": labelled by") + listed(labels, labels.size())));
            if (translated.size() != 1) {
                otherwise.append(name + QStringLiteral(" is translated ") +
                                 QStringList(translated.cbegin(), translated.cend()).join(QStringLiteral(" / ")));
                continue;
            }
            const QString shared = *translated.cbegin();
            for (const Message* message : sentences) {
                for (const QString& translation : message->translations) {
                    if (!translation.toLower().contains(shared))
                        otherwise.append(name + QStringLiteral(" (") + shared + QStringLiteral("): ") +
                                         message->name() + QStringLiteral(" (") + translation + QLatin1Char(')'));
                }
            }
        }
        QVERIFY2(otherwise.isEmpty(), qPrintable(QStringLiteral("%1 shared names translated otherwise:%2")
                                                     .arg(otherwise.size())
                                                     .arg(listed(otherwise, otherwise.size()))));
    }

    void switchWordsReadOnOrOff_data() { languagesTranslated_data(); }

    // A switch's state (a message with the comment "switch state") reads as
    // the language's word for on or off, never as its word for an error, and
    // on differs from off.
    void switchWordsReadOnOrOff()
    {
        QFETCH(QString, language);
        QSet<QString> errorWords;
        QHash<QString, QSet<QString>> states; // source: its translations
        for (const QString& file : allFiles()) {
            if (languageOf(file) != language)
                continue;
            for (const Message& message : readAll(file).messages) {
                const QString source = message.source.trimmed();
                for (const QString& translation : message.translations) {
                    if (source.compare(QLatin1String("error"), Qt::CaseInsensitive) == 0)
                        errorWords.insert(translation.trimmed().toLower());
                    if (message.comment == QLatin1String("switch state"))
                        states[source].insert(translation.trimmed().toLower());
                }
            }
        }
        QVERIFY(!errorWords.isEmpty());
        QVERIFY2(states.contains(QStringLiteral("Enabled")) && states.contains(QStringLiteral("Disabled")),
                 "no switch state in the catalogues");
        for (auto it = states.cbegin(); it != states.cend(); ++it) {
            QVERIFY2(!it.value().intersects(errorWords),
                     qPrintable(QStringLiteral("%1 reads as an error: %2")
                                    .arg(it.key(), QStringList(it.value().cbegin(), it.value().cend()).join(u", "))));
        }
        QVERIFY(!states.value(QStringLiteral("Enabled")).intersects(states.value(QStringLiteral("Disabled"))));
    }

    void zoneNamedAsInTheSource_data() { languagesTranslated_data(); }

    // A shown moment names its zone once, after it: a translation names UTC
    // as often as its source does, so that a label before a moment adds no
    // second zone ("Observed: … UTC", never "Observed UTC: … UTC") and a
    // label whose value names none keeps its own.
    void zoneNamedAsInTheSource()
    {
        QFETCH(QString, language);
        static const QRegularExpression zone(QStringLiteral("(?<![A-Za-z])UTC(?![A-Za-z])"));
        QStringList otherwise;
        for (const QString& file : allFiles()) {
            if (languageOf(file) != language)
                continue;
            for (const Message& message : readAll(file).messages) {
                const qsizetype named = message.source.count(zone);
                for (const QString& translation : message.translations) {
                    if (!translation.isEmpty() && translation.count(zone) != named)
                        otherwise.append(message.name() + QStringLiteral(" (") + translation + QLatin1Char(')'));
                }
            }
        }
        QVERIFY2(otherwise.isEmpty(),
                 qPrintable(QStringLiteral("%1 messages name the zone otherwise than their source:%2")
                                .arg(otherwise.size())
                                .arg(listed(otherwise, otherwise.size()))));
    }

    void languagesTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QStringList languages = m_forms.keys();
        languages.sort();
        for (const QString& language : languages) {
            if (language != QLatin1String("en"))
                QTest::newRow(qPrintable(language)) << language;
        }
    }

    // At most a few percent of a language's messages read as their English
    // source, those made of names and technical words alone aside.
    void languagesTranslated()
    {
        QFETCH(QString, language);
        const QSet<QString> words = untranslatedWords();
        qsizetype counted = 0;
        QStringList identical;
        for (const QString& file : allFiles()) {
            if (languageOf(file) != language)
                continue;
            for (const Message& message : readAll(file).messages) {
                if (onlyUntranslatedWords(message.source, words))
                    continue;
                ++counted;
                // An empty translation shows the source.
                const bool same =
                    std::all_of(message.translations.cbegin(), message.translations.cend(),
                                [&message](const QString& text) { return text.isEmpty() || text == message.source; });
                if (same)
                    identical.append(QFileInfo(file).completeBaseName() + QStringLiteral(": ") + message.name());
            }
        }
        QVERIFY(counted > 0);
        const double share = double(identical.size()) / double(counted);
        QVERIFY2(share <= IdenticalShareLimit,
                 qPrintable(QStringLiteral("%1 of %2 messages (%3 %) read as their English source (untranslated "
                                           "or copied):%4")
                                .arg(identical.size())
                                .arg(counted)
                                .arg(share * 100, 0, 'f', 1)
                                .arg(listed(identical, identical.size()))));
    }
};

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_translation_catalogues.moc"
