#pragma once

#include <QObject>
#include <QString>

// Runs the integrity check of sealed packages and keeps their recorded results.
// This form records nothing and runs no check.
class IntegrityVerifier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    IntegrityVerifier(const QString& stateFilePath, QObject* parent = nullptr);

    QString stateFilePath() const { return m_stateFilePath; }
    bool busy() const { return false; }
    // Whether the last recorded result of the case or acquisition is "altered".
    bool isAltered(const QString& id) const;

signals:
    void finished();
    void busyChanged();

private:
    QString m_stateFilePath;
};
