#pragma once

#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QString>

// Text replacement in request and response bodies, asked for by the actions
// TranslateBeforeUpload and TranslateOnReceive. For now it checks their options
// ("mode", "pattern", "replacement", "case_sensitive"), which loading the rules
// needs.
class VELMO_LIB_EXPORT ZOLTBodyTransformer
{
public:
    ZOLTBodyTransformer() = delete;

    // True when the options describe a usable replacement; otherwise false with
    // the first fault in *error (when given).
    static bool validateOptions(const QJsonObject& options, QString* error = nullptr);
};
