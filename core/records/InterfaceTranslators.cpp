#include "core/records/InterfaceTranslators.h"

#include "core/library/Catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

bool joinsNext(QChar character)
{
    const QChar::JoiningType type = character.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Causing || type == QChar::Joining_Left;
}

bool joinsPrevious(QChar character)
{
    const QChar::JoiningType type = character.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Causing || type == QChar::Joining_Right;
}

// Whether the letter at `at` joins the letter before or after it; marks
// between them (vowel signs) are passed over.
bool joinsNeighbour(const QString& text, qsizetype at)
{
    qsizetype before = at - 1;
    while (before >= 0 && text.at(before).joiningType() == QChar::Joining_Transparent)
        --before;
    qsizetype after = at + 1;
    while (after < text.size() && text.at(after).joiningType() == QChar::Joining_Transparent)
        ++after;
    const QChar letter = text.at(at);
    return (before >= 0 && joinsNext(text.at(before)) && joinsPrevious(letter)) ||
           (after < text.size() && joinsNext(letter) && joinsPrevious(text.at(after)));
}

// Qt's catalogue with its mnemonics where they break no word.
class QtCatalogue : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        return text.isNull() ? text : InterfaceTranslators::mnemonicKeepingWordsJoined(text);
    }
};

} // namespace

QString InterfaceTranslators::mnemonicKeepingWordsJoined(const QString& text)
{
    // The first "&" before a letter marks it; "&&" is an ampersand.
    qsizetype mark = -1;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text.at(i + 1).isLetter())
            mark = i;
        break;
    }
    if (mark < 0)
        return text;
    QString plain = text;
    plain.remove(mark, 1);
    if (!joinsNeighbour(plain, mark))
        return text;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const bool wordStart = i == 0 || !(plain.at(i - 1).isLetterOrNumber() || plain.at(i - 1).isMark());
        if (wordStart && plain.at(i).isLetter() && !joinsNeighbour(plain, i)) {
            plain.insert(i, QLatin1Char('&'));
            return plain;
        }
    }
    return plain;
}

InterfaceTranslators::InterfaceTranslators(const QString& language, const QStringList& catalogues)
{
    // Qt's own texts (the buttons of message boxes, the file dialogs) from
    // Debian's qt6-translations-l10n, where it has the language. Installed
    // first: the translator installed last is asked first, and ours are.
    if (!language.isEmpty() && language != QLatin1String("en")) {
        auto qt = std::make_unique<QtCatalogue>();
        if (qt->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            m_translators.push_back(std::move(qt));
            m_qtCatalogue = true;
        }
    }
    for (const QString& catalogue : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        const QString path =
            QLatin1String(Catalogues::Folder) + QLatin1Char('/') + catalogue + language + QStringLiteral(".qm");
        if (!translator->load(path)) {
            m_missing.append(catalogue + language);
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
}

InterfaceTranslators::~InterfaceTranslators()
{
    for (const std::unique_ptr<QTranslator>& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

Qt::LayoutDirection InterfaceTranslators::layoutDirection(const QString& language)
{
    if (language.isEmpty())
        return Qt::LeftToRight;
    const QLocale locale(language);
    // An unknown code gives the C locale, which is written left to right.
    return locale.textDirection();
}
