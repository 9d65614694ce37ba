#pragma once

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTranslator>

// A translator that "translates" every text of the system's catalogues into a
// marked form, as a language whose every text differs from English would: a test
// run with it installed shows where a translated text reaches a file. Qt's own
// texts (contexts "Q..." other than "QObject"), for which the programs install no
// catalogue, stay as they are. The variants of tests that set the variable below
// install it before the code under test runs and look for the mark in everything
// the session wrote.
namespace PseudoTranslation {

inline constexpr char Variable[] = "QUORVEX_TEST_PSEUDO_TRANSLATION";
inline constexpr char16_t Open = u'\u2E28';
inline constexpr char16_t Close = u'\u2E29';

class Translator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!sourceText || !*sourceText || !context)
            return QString();
        if (context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z' && qstrcmp(context, "QObject") != 0)
            return QString();
        return QChar(Open) + QString::fromUtf8(sourceText) + QChar(Close);
    }
};

inline bool asked()
{
    return qEnvironmentVariableIntValue(Variable) == 1;
}

// Installs the translator on the application when the variable asks for it;
// returns whether it did.
inline bool installWhenAsked()
{
    if (!asked())
        return false;
    static Translator translator;
    QCoreApplication::installTranslator(&translator);
    return true;
}

// The files below the folder whose bytes hold a marked text (its UTF-8 form),
// each with the first marked text found.
inline QStringList markedFiles(const QString& folder)
{
    const QByteArray open = QString(QChar(Open)).toUtf8();
    const QByteArray close = QString(QChar(Close)).toUtf8();
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        const qsizetype start = bytes.indexOf(open);
        if (start < 0)
            continue;
        const qsizetype end = bytes.indexOf(close, start);
        found.append(
            file.fileName() + QStringLiteral(": ") +
            QString::fromUtf8(bytes.mid(start, end < 0 ? 80 : qMin<qsizetype>(end - start + close.size(), 160))));
    }
    return found;
}

} // namespace PseudoTranslation
