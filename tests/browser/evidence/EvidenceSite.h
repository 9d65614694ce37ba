#pragma once

// The HTTP fixture site of the evidence tests (tests/fixtures/evidence), on a
// free loopback port for the life of the object.

#include "tests/support/LoopbackSite.h"

class EvidenceSite : public LoopbackSite
{
public:
    bool start() { return LoopbackSite::start(QStringLiteral("evidence/evidence-site.py")); }
};
