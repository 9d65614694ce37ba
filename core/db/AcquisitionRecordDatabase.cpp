// The acquisition record's opening of its database, defined beside the database class.

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Acquisition.h"

void Acquisition::openDb(const QString& path, bool withTrafficStore)
{
    Database.reset();
    Database = AcquisitionDatabase::create(path, m_uid, withTrafficStore ? 1 : 0, false);
}
