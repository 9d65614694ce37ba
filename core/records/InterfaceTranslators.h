#pragma once

#include "velmo_lib_export.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// The translators of the interface language: Qt's own catalogue where the
// system has it, then one per catalogue, loaded from Catalogues::Folder and
// installed on the application in the order given. A catalogue that does not
// load leaves its texts in English. Lives as long as the
// application shows texts; removes its translators when destroyed.
class VELMO_LIB_EXPORT InterfaceTranslators
{
public:
    InterfaceTranslators(const QString& language, const QStringList& catalogues);
    ~InterfaceTranslators();
    InterfaceTranslators(const InterfaceTranslators&) = delete;
    InterfaceTranslators& operator=(const InterfaceTranslators&) = delete;

    // The catalogues (prefix and language) that could not be loaded.
    QStringList missing() const { return m_missing; }
    // Whether Qt's own catalogue of the language was installed.
    bool hasQtCatalogue() const { return m_qtCatalogue; }

    // Right to left for a language written so (Arabic), else left to right; the
    // programs set it as the application's layout direction, and their windows
    // mirror by it.
    static Qt::LayoutDirection layoutDirection(const QString& language);

    // The text without a mnemonic (the "&" before a letter) on a letter of a
    // joined script (Arabic): Qt draws the marked letter apart, cut from the
    // letters it joins ("ا&حفظ"), and its underline runs into the dots and
    // marks below the line. Other mnemonics stay. Qt's own catalogue comes
    // through it.
    static QString withoutJoinedMnemonic(const QString& text);

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QStringList m_missing;
    bool m_qtCatalogue = false;
};
