#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QString>

// The table "EvidenceMeta": the investigator's comment on an evidence, one per
// evidence id.
class VELMO_LIB_EXPORT TableEvidenceMeta
{
public:
    TableEvidenceMeta();

    bool Create(QSqlDatabase& database) const;

    const QString TableName;
    const QString Evidence_ID;
    const QString Comment;
};
