#pragma once

#include "core/objects/NotificationBase.h"
#include "velmo_lib_export.h"

#include <QString>

// The run state of one browser instance; base of workspaces and screens.
class VELMO_LIB_EXPORT BrowserInstanceBase : public NotificationBase
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning WRITE setIsRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool hasSavedState READ hasSavedState WRITE setHasSavedState NOTIFY hasSavedStateChanged)
    Q_PROPERTY(bool isAcquiring READ isAcquiring WRITE setIsAcquiring NOTIFY isAcquiringChanged)
    Q_PROPERTY(bool isEditing READ isEditing WRITE setIsEditing NOTIFY isEditingChanged)
    Q_PROPERTY(QString memoryUsage READ memoryUsage WRITE setMemoryUsage NOTIFY memoryUsageChanged)
    Q_PROPERTY(QString storageUsage READ storageUsage WRITE setStorageUsage NOTIFY storageUsageChanged)
    Q_PROPERTY(bool hasRating READ hasRating WRITE setHasRating NOTIFY hasRatingChanged)

public:
    explicit BrowserInstanceBase(QObject* parent = nullptr) : NotificationBase(parent) {}

    bool isRunning() const { return m_running; }
    bool hasSavedState() const { return m_savedState; }
    bool isAcquiring() const { return m_acquiring; }
    bool isEditing() const { return m_editing; }
    QString memoryUsage() const { return m_memoryUsage; }
    QString storageUsage() const { return m_storageUsage; }
    void setIsRunning(bool value) { assign(m_running, value, &BrowserInstanceBase::isRunningChanged); }
    void setHasSavedState(bool value) { assign(m_savedState, value, &BrowserInstanceBase::hasSavedStateChanged); }
    void setIsAcquiring(bool value) { assign(m_acquiring, value, &BrowserInstanceBase::isAcquiringChanged); }
    void setIsEditing(bool value) { assign(m_editing, value, &BrowserInstanceBase::isEditingChanged); }
    void setMemoryUsage(const QString& value)
    {
        assign(m_memoryUsage, value, &BrowserInstanceBase::memoryUsageChanged);
    }
    void setStorageUsage(const QString& value)
    {
        assign(m_storageUsage, value, &BrowserInstanceBase::storageUsageChanged);
    }

    int rating() const { return m_rating; }
    // Signals hasRatingChanged only for the rating 1.
    void setRating(int rating)
    {
        m_rating = rating;
        if (rating == 1)
            emit hasRatingChanged();
    }
    bool hasRating() const { return m_rating >= 1 && m_rating <= 2147483646; }
    // The flag follows the rating; a write is ignored.
    void setHasRating(bool) {}

signals:
    void isRunningChanged();
    void hasSavedStateChanged();
    void isAcquiringChanged();
    void isEditingChanged();
    void memoryUsageChanged();
    void storageUsageChanged();
    void hasRatingChanged();

private:
    template <typename Value> void assign(Value& stored, const Value& value, void (BrowserInstanceBase::*signal)())
    {
        if (stored == value)
            return;
        stored = value;
        emit(this->*signal)();
    }

    bool m_running = false;
    bool m_savedState = false;
    bool m_acquiring = false;
    bool m_editing = false;
    int m_rating = 0;
    QString m_memoryUsage;
    QString m_storageUsage;
};
