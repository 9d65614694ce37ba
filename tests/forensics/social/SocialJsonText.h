#pragma once

// JSON written as text in the social metadata tests.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace SocialJsonText {

// The object the text holds (empty when it holds none).
inline QJsonObject object(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// The array the text holds (empty when it holds none).
inline QJsonArray array(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).array();
}

// Any one JSON value, scalars included.
inline QJsonValue value(const QByteArray& text)
{
    return QJsonDocument::fromJson("[" + text + "]").array().first();
}

} // namespace SocialJsonText
