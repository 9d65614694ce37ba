#include "core/records/InterfaceTranslators.h"

#include "core/library/Catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Qt's catalogue without the mnemonics that part joined letters.
class QtCatalogue : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        return text.isNull() ? text : InterfaceTranslators::withoutJoinedMnemonic(text);
    }
};

} // namespace

QString InterfaceTranslators::withoutJoinedMnemonic(const QString& text)
{
    // The first "&" before a letter marks it; "&&" is an ampersand.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (!next.isLetter() || next.joiningType() == QChar::Joining_None)
            return text;
        QString plain = text;
        plain.remove(i, 1);
        return plain;
    }
    return text;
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
