#pragma once

#include "velmo_lib_export.h"

#include <QObject>

// Enumerations shared by the programs, libraries and views; their key names are
// stored in files and compared as texts.
class VELMO_LIB_EXPORT Enums : public QObject
{
    Q_OBJECT

public:
    enum class AppTypes { DravoBrowser = 0, Kalvent = 1, Quorvex = 2 };
    Q_ENUM(AppTypes)
};
