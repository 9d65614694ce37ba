#pragma once

#include "core/records/Enums.h"

class ChainOfCustody;
class Configuration;
class EventModel;
class QObject;
class QString;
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

protected:
    EvidenceController() = default;
    EvidenceController(const EvidenceController&) = default;
    EvidenceController& operator=(const EvidenceController&) = default;
};
