#pragma once

#include "velmo_lib_export.h"

#include <QMetaEnum>
#include <QMetaType>
#include <QObject>
#include <QString>

// Enumerations shared by the programs, libraries and views; their key names are
// stored in files and compared as texts.
class VELMO_LIB_EXPORT Enums : public QObject
{
    Q_OBJECT

public:
    enum ContentTypes { HTML = 0, Text = 1, RegexHTML = 2, RegexText = 3, Script = 4, Meta = 5, Unknown = -1 };
    Q_ENUM(ContentTypes)

    enum BookmarkletTypes { JavaScript = 0, Python = 1 };
    Q_ENUM(BookmarkletTypes)

    enum class MSHTMLRequestTypes { Start = 0, End = 1, None = 2, Stub = 3 };
    Q_ENUM(MSHTMLRequestTypes)

    enum class SideTypes { NoSide = 0, Left = 1, Right = 2 };
    Q_ENUM(SideTypes)

    enum class AppTypes { DravoBrowser = 0, Kalvent = 1, Quorvex = 2 };
    Q_ENUM(AppTypes)

    enum class RegexTypes { Common = 0, Comments = 1, Base64 = 2 };
    Q_ENUM(RegexTypes)

    enum class TelemetryActionTypes {
        Start = 0,
        Close = 1,
        Login = 2,
        Logout = 3,
        AppCrash = 5,
        TabCrash = 6,
        NewTimestamp = 7,
        NewCase = 8,
        NewAcquisition = 9,
        NewEvidence = 10
    };
    Q_ENUM(TelemetryActionTypes)

    // Kind of a chain-of-custody event.
    enum class EventType {
        System = 0,
        User = 1,
        Timestamp = 2,
        Enviromental = 3,
        Exception = 4,
        Browser = 5,
        Hash = 6
    };
    Q_ENUM(EventType)

    // Type of an evidence file; values are not in declaration order.
    enum class EvidenceType {
        UA = -2,
        Unknown = -1,
        Screenshot = 0,
        Regionshot = 19,
        Pageshot = 1,
        PageSource = 2,
        Log = 3,
        Report = 4,
        Summary = 5,
        Hash = 6,
        Archive = 7,
        Video = 8,
        FileDownload = 9,
        AutoScrollPageSource = 10,
        AutoScrollPageshot = 11,
        AutoScrollPageSourcePageshot = 12,
        DivAutoScrollPageSource = 13,
        DivAutoScrollPageshot = 14,
        DivAutoScrollPageSourcePageshot = 15,
        WhoIs = 16,
        Robots = 17,
        Sitemap = 18,
        FileDownloadAsPartOfEvidence = 20,
        Mail = 21
    };
    Q_ENUM(EvidenceType)

    enum class DataType { String = 0, Bool = 1, Number = 2, Image = 3, DateTime = 4, Time = 5 };
    Q_ENUM(DataType)

    // Key name of a value; empty for a value that has no key.
    template <typename E> static QString keyName(E value)
    {
        return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
    }
    // Value of a key name; ok (when given) tells whether the name was found.
    template <typename E> static E fromKeyName(const QString& name, bool* ok = nullptr)
    {
        return static_cast<E>(QMetaEnum::fromType<E>().keyToValue(name.toLatin1().constData(), ok));
    }
};
