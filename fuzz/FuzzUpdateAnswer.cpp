// The case manager's reading of the maintenance tool's update answer: any bytes
// give a version or nothing, the same on every read, and a version only comes
// from a document that names an "update" element.

#include "fuzz/FuzzTarget.h"

#include "manager/control/MaintenanceTool.h"

QUORVEX_FUZZ_TARGET(fuzzUpdateAnswer)
{
    const QByteArray answer(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString version = MaintenanceTool::offeredVersion(answer);
    FUZZ_CHECK(version == MaintenanceTool::offeredVersion(answer), "two reads of one answer differ");
    FUZZ_CHECK(version.isEmpty() || answer.contains("update"), "a version without an update element");
    return 0;
}
