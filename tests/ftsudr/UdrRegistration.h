/*
 * Implements the engine's registration interface in memory. The three register calls share one
 * private step that lists the name and counts the call; functions and procedures then also keep
 * the factory pointer by name, while triggers keep the name alone. As the count runs over all
 * kinds, which entry is refused depends on the order of registration.
 */
#pragma once

// The engine's side of the plug-in's registration, for tests that load the
// module themselves: records every entry with its factory and refuses the one
// at position refuseAt (counted from 1 over all kinds).

#include <firebird/Interface.h>

#include <QMap>
#include <QStringList>

namespace FtsTestSupport {

class RecordingUdrPlugin : public Firebird::IUdrPluginImpl<RecordingUdrPlugin, Firebird::CheckStatusWrapper>
{
public:
    explicit RecordingUdrPlugin(Firebird::IMaster* master) : master(master) {}

    Firebird::IMaster* getMaster() override { return master; }
    void registerFunction(Firebird::CheckStatusWrapper* status, const char* name,
                          Firebird::IUdrFunctionFactory* factory) override
    {
        record(status, functions, name);
        functionFactories.insert(QString::fromLatin1(name), factory);
    }
    void registerProcedure(Firebird::CheckStatusWrapper* status, const char* name,
                           Firebird::IUdrProcedureFactory* factory) override
    {
        record(status, procedures, name);
        procedureFactories.insert(QString::fromLatin1(name), factory);
    }
    void registerTrigger(Firebird::CheckStatusWrapper* status, const char* name, Firebird::IUdrTriggerFactory*) override
    {
        record(status, triggers, name);
    }

    Firebird::IMaster* master;
    // Set it before registration; 0 refuses nothing, since the count is raised to 1 before the
    // first comparison.
    int refuseAt = 0;
    int calls = 0;
    QStringList functions;
    QStringList procedures;
    QStringList triggers;
    QMap<QString, Firebird::IUdrFunctionFactory*> functionFactories;
    QMap<QString, Firebird::IUdrProcedureFactory*> procedureFactories;

private:
    void record(Firebird::CheckStatusWrapper* status, QStringList& list, const char* name)
    {
        list << QString::fromLatin1(name);
        // With refuseAt 3, the first two calls leave the status alone and the third sets the
        // error, its name already listed.
        if (++calls != refuseAt)
            return;
        const ISC_STATUS refusal[] = {isc_arg_gds, isc_random, isc_arg_string, reinterpret_cast<ISC_STATUS>("refused"),
                                      isc_arg_end};
        status->setErrors(refusal);
    }
};

} // namespace FtsTestSupport
