#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QString>

class Forensics;
class QQuickWebEngineView;

// The hook that lets a domain prepare its page before it is captured: the
// "script.before" of the domain settings runs in the page's main world. Its
// parent must be the capture engine.
class VELMO_FORENSICS_EXPORT Workflow : public QObject
{
    Q_OBJECT
public:
    explicit Workflow(QObject* parent = nullptr);

    // Runs the before-shot script of the URL's domain in the view, without
    // waiting for it; nothing when the domain has none.
    void execute(const QString& url, QQuickWebEngineView* view);

private:
    Forensics* m_engine = nullptr; // the parent, when it is a capture engine
};
