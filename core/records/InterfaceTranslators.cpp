#include "core/records/InterfaceTranslators.h"

#include "core/library/Catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

InterfaceTranslators::InterfaceTranslators(const QString& language, const QStringList& catalogues)
{
    // Qt's own texts (the buttons of message boxes, the file dialogs) from
    // Debian's qt6-translations-l10n, where it has the language. Installed
    // first: the translator installed last is asked first, and ours are.
    if (!language.isEmpty() && language != QLatin1String("en")) {
        auto qt = std::make_unique<QTranslator>();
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
