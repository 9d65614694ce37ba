#pragma once

#include "core/records/Enums.h"

#include <QString>

class AcquisitionDatabase;
class ChainOfCustody;
class Forensics;
class Telemetry;
class WebUrlRequestInterceptor;
class Configuration;
class EventModel;
class QObject;
class QString;
class QUrl;
class SessionInfo;
class Storage;

// What the evidence object uses of the acquisition controller, which
// implements it. Everything behind it lives on the controller's thread.
class EvidenceController
{
public:
    virtual ~EvidenceController() = default;

    // The controller object; work of the evidence pipeline runs on its thread.
    virtual QObject* evidenceControllerObject() const = 0;
    virtual Storage* evidenceStorage() const = 0;
    virtual SessionInfo* evidenceSession() const = 0;
    virtual Configuration* evidenceConfiguration() const = 0;
    // Null in sessions without a chain-of-custody writer.
    virtual ChainOfCustody* evidenceChainOfCustody() const = 0;
    virtual EventModel* evidenceEventModel() const = 0;
    // The side the capture engine captures.
    virtual Enums::SideTypes evidenceCaptureSide() const = 0;
    // Assigns the busy text of the acquisition window and announces the change,
    // also when the text stays the same.
    virtual void setEvidenceBusyText(const QString& text) = 0;

    // What the sealing of an evidence reads besides; sessions without the part
    // answer null (or nothing).
    // The capture engine, whose end status, cancel flag, stop reason and views
    // describe how the last capture ended.
    virtual Forensics* evidenceForensics() const { return nullptr; }
    // The request interceptor that keeps the image responses of the pages.
    virtual WebUrlRequestInterceptor* evidenceInterceptor() const { return nullptr; }
    // The User-Agent that a request of the main (or split) view to the
    // address's host carries; empty where nothing names one.
    virtual QString evidenceRequestAgent(bool splitView, const QUrl& url) const
    {
        Q_UNUSED(splitView)
        Q_UNUSED(url)
        return QString();
    }
    virtual Telemetry* evidenceTelemetry() const { return nullptr; }
    // The acquisition database; its connection belongs to the controller's thread.
    virtual AcquisitionDatabase* evidenceDatabase() const { return nullptr; }
    // The comment the user typed for the current evidence.
    virtual QString evidenceUserComment() const { return QString(); }
    // Collects the videos downloaded for the current evidence; false when that failed.
    virtual bool processEvidenceVideos() { return true; }
    // Shows the text to the user in a message box.
    virtual void showEvidenceMessage(const QString& text) { Q_UNUSED(text) }
    // The sealing of an evidence has ended, sealed or not, and no other runs.
    virtual void evidenceSealEnded() {}

protected:
    EvidenceController() = default;
    EvidenceController(const EvidenceController&) = default;
    EvidenceController& operator=(const EvidenceController&) = default;
};
