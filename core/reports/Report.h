#pragma once

#include "velmo_lib_export.h"

#include <QString>

class Acquisition;
class SessionInfo;
class Storage;

// PDF reports of an acquisition's storage and session. Needs a GUI application
// object (fonts); used on the interface thread.
class VELMO_LIB_EXPORT Report
{
public:
    Report(Storage* storage, SessionInfo* session);

    // Writes the acquisition report as a PDF at path: the acquisition, its archive
    // and hashes, its evidence and the packaging warning of the options map
    // ("PackagingWarning") with the problems recorded beside the sources. Logo, title
    // and subtitle customise the first page; empty texts give the standard report.
    // Paints text: needs a QGuiApplication, and writes nothing without one.
    void CreateAcquisitionReport(const QString& path, Acquisition* acquisition, const QString& logo,
                                 const QString& title, const QString& subtitle);

private:
    Storage* m_storage;
    SessionInfo* m_session;
};
