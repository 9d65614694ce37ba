#pragma once

#include "velmo_lib_export.h"

#include <QtGlobal>

// The key of the reversible password scrambling. Every stored scrambled password
// (settings database, proxy JSON, acquisition meta) can only be read back with the
// key it was made with, so the built-in value must never change. An installation
// may replace it with the string "scramblingKey" (decimal or "0x" hexadecimal) in
// the service settings file.
class VELMO_LIB_EXPORT ScramblingKey
{
public:
    ScramblingKey() = delete;

    static constexpr const char* SettingName = "scramblingKey";
    static constexpr quint64 BuiltIn = Q_UINT64_C(0x0c2ad4a4acb9f023);

    static quint64 value();
};
