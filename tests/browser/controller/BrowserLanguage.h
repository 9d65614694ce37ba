#pragma once

#include "core/library/Catalogues.h"
#include "core/records/InterfaceTranslators.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTranslator>

// The browser's windows in a language for as long as it lives: the library's
// and the browser's catalogues (English is the source, installed as none) and,
// where asked, the language's direction, by which the acquisition window
// mirrors. The test's target defines BROWSER_CATALOGUE_DIR.
class BrowserLanguage
{
public:
    enum class Direction { Kept, Language };

    explicit BrowserLanguage(const QString& language, Direction direction = Direction::Kept)
        : m_library(language, {QLatin1String(Catalogues::Library)}), m_direction(direction)
    {
        const bool english = language == QLatin1String("en");
        const bool loaded = english || m_browser.load(QLatin1String(Catalogues::Browser) + language,
                                                      QStringLiteral(BROWSER_CATALOGUE_DIR));
        m_installed = loaded && !english && QCoreApplication::installTranslator(&m_browser);
        m_ready = loaded && m_library.missing().isEmpty() && (m_installed || english);
        if (m_direction == Direction::Language)
            QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(language));
    }
    ~BrowserLanguage()
    {
        if (m_direction == Direction::Language)
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        if (m_installed)
            QCoreApplication::removeTranslator(&m_browser);
    }
    BrowserLanguage(const BrowserLanguage&) = delete;
    BrowserLanguage& operator=(const BrowserLanguage&) = delete;

    bool ready() const { return m_ready; }

private:
    const InterfaceTranslators m_library;
    const Direction m_direction;
    QTranslator m_browser;
    bool m_installed = false;
    bool m_ready = false;
};
