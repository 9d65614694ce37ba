#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// What the user's "Generic.py" answered for a dumped response: the text of its
// result file, or of the file's "result_content" when it holds a JSON object
// with that member, and then the (title, content) of each of its "alerts" whose
// "show_alert" is true.
struct ScriptResult
{
    QString text;
    QList<QPair<QString, QString>> alerts;

    VELMO_LIB_EXPORT static ScriptResult parse(const QByteArray& bytes);
};
