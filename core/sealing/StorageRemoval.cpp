// The storage's audited removal, defined beside the audit records.

#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"

bool Storage::removeAcquisitionFolder() const
{
    return ActionAudit::remove(AcquisitionDirecotry(), QStringLiteral("Storage::Erase"), true,
                               QStringLiteral("program"));
}
