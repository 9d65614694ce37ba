#pragma once

#include "core/objects/NotificationBase.h"
#include "velmo_lib_export.h"

// The state of one browser instance; base of workspaces and screens.
class VELMO_LIB_EXPORT BrowserInstanceBase : public NotificationBase
{
    Q_OBJECT
    Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
    Q_PROPERTY(bool hasRating READ hasRating NOTIFY ratingChanged)

public:
    explicit BrowserInstanceBase(QObject* parent = nullptr) : NotificationBase(parent) {}

    int rating() const { return m_rating; }
    bool hasRating() const { return m_rating > 0; }
    void setRating(int rating)
    {
        if (m_rating == rating)
            return;
        m_rating = rating;
        emit ratingChanged();
    }

signals:
    void ratingChanged();

private:
    int m_rating = 0;
};
