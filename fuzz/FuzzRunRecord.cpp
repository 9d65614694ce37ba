// The record of an acquisition that an ended case manager left unsealed (or
// sealed with warnings nobody saw), which any file placed in a case folder can
// stand for: the input is the record of the acquisition "A-1" of the case
// "C-1". A record read as present names them, holds only options of the
// acquisition with values of their types, and reads back the same once written
// again, its capture's notes and failure and its completion included; what it
// holds reaches an acquisition.

#include "fuzz/FuzzTarget.h"

#include "core/records/Acquisition.h"
#include "manager/launch/AcquisitionRunRecord.h"

#include <QTemporaryDir>

QUORVEX_FUZZ_TARGET(fuzzRunRecord)
{
    Fuzz::ensureApplication();
    static QTemporaryDir folder(Fuzz::scratchTemplate(QStringLiteral("run-record")));
    if (!folder.isValid())
        std::abort();
    const QString path = AcquisitionRunRecord::path(folder.path(), QStringLiteral("A-1"));
    if (!Fuzz::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        std::abort();

    using AcquisitionRunRecord::Entry;
    const Entry entry = AcquisitionRunRecord::read(path, QStringLiteral("C-1"), QStringLiteral("A-1"));
    FUZZ_CHECK(entry.state != Entry::State::Absent && entry.state != Entry::State::Unreadable,
               "a regular file of this user is read");
    if (entry.state != Entry::State::Present) {
        FUZZ_CHECK(!entry.problem.isEmpty(), "a record that is not one says why");
        return 0;
    }
    FUZZ_CHECK(entry.caseId == QLatin1String("C-1") && entry.acquisitionId == QLatin1String("A-1"),
               "the record names its case and acquisition");
    const QStringList recorded = AcquisitionRunRecord::recordedProperties();
    for (auto it = entry.properties.constBegin(); it != entry.properties.constEnd(); ++it)
        FUZZ_CHECK(recorded.contains(it.key()), "only a recorded option is read");

    QString error;
    FUZZ_CHECK(AcquisitionRunRecord::write(path, entry, &error), "the record is written again");
    const Entry again = AcquisitionRunRecord::read(path, QStringLiteral("C-1"), QStringLiteral("A-1"));
    FUZZ_CHECK(again.state == Entry::State::Present && again.stage == entry.stage &&
                   again.browserPid == entry.browserPid && again.browserStartTicks == entry.browserStartTicks &&
                   again.startedAtMs == entry.startedAtMs && again.publicAddress == entry.publicAddress &&
                   again.properties == entry.properties && again.meta == entry.meta &&
                   again.captureNotes == entry.captureNotes && again.captureFailure.time == entry.captureFailure.time &&
                   again.captureFailure.reason == entry.captureFailure.reason &&
                   again.captureFailure.captured == entry.captureFailure.captured &&
                   again.completion == entry.completion,
               "a written record reads back the same");
    FUZZ_CHECK(entry.captureFailure.time.isValid() || entry.captureFailure.reason.isEmpty(),
               "a capture failure has its time");

    Acquisition acquisition;
    AcquisitionRunRecord::applyTo(entry, &acquisition);
    FUZZ_CHECK(acquisition.Meta == entry.meta, "the meta facts reach the acquisition");
    return 0;
}
