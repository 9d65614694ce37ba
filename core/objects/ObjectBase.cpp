#include "core/objects/ObjectBase.h"

#include "core/objects/ObjectSupport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

ObjectBase::ObjectBase(QObject* parent) : QObject(parent), m_id(newId()) {}

ObjectBase::ObjectBase(const QString& name, const QString& value, const QDateTime& timeStamp, const QString& image,
                       QObject* parent)
    : QObject(parent), m_value(value), m_timeStampValue(timeStamp), m_name(name), m_image(image)
{}

ObjectBase::~ObjectBase() = default;

QString ObjectBase::newId()
{
    return QUuid::createUuid().toString();
}

QVariant ObjectBase::find(const QVariantList& objects, const QString& id)
{
    if (id.isEmpty())
        return {};
    for (const QVariant& entry : objects) {
        const auto* object = entry.value<ObjectBase*>();
        if (object && object->id() == id)
            return entry;
    }
    return {};
}

QVariantList ObjectBase::load(const QString& path)
{
    const QJsonObject document = QJsonDocument::fromJson(ObjectSupport::readFile(path)).object();
    QVariantList result;
    const QJsonArray data = document.value(QLatin1String("data")).toArray();
    for (const QJsonValue& element : data) {
        const QJsonObject fields = element.toObject();
        auto* object = new ObjectBase();
        object->setName(fields.value(QLatin1String("name")).toString());
        object->setValue(fields.value(QLatin1String("value")).toString());
        object->setImage(fields.value(QLatin1String("image")).toString());
        object->setId(fields.value(QLatin1String("id")).toString());
        result.append(QVariant::fromValue(object));
    }
    return result;
}

QJsonObject ObjectBase::Save() const
{
    QJsonObject object;
    object.insert(QLatin1String("name"), m_name);
    object.insert(QLatin1String("value"), m_value);
    object.insert(QLatin1String("id"), m_id);
    return object;
}

void ObjectBase::resetId()
{
    if (!m_id.isEmpty())
        setId(newId());
}

QString ObjectBase::crc() const
{
    return ObjectSupport::crc(m_id);
}

QString ObjectBase::timeStamp() const
{
    return ObjectSupport::forGui(m_timeStampValue);
}

QString ObjectBase::timeStampLocal() const
{
    return ObjectSupport::forGui(m_timeStampValue.toLocalTime());
}

QString ObjectBase::imageBase64()
{
    if (!m_imageBase64.isEmpty())
        return QLatin1String(ImageDataPrefix) + m_imageBase64;
    if (m_imageByteArray.isEmpty())
        return {};
    m_imageBase64 = pngBase64(m_imageByteArray);
    if (m_imageBase64.isEmpty())
        return {}; // bytes that are no picture give no data address
    return QLatin1String(ImageDataPrefix) + m_imageBase64;
}

QString ObjectBase::pngBase64(const QByteArray& bytes)
{
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

void ObjectBase::setId(const QString& id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit idChanged();
}

void ObjectBase::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void ObjectBase::setValue(const QString& value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
}

void ObjectBase::setTargetId(const QString& targetId)
{
    if (m_targetId == targetId)
        return;
    m_targetId = targetId;
    emit targetIdChanged();
}

void ObjectBase::setValues(const QStringList& values)
{
    if (m_values == values)
        return;
    m_values = values;
    emit valuesChanged();
}

void ObjectBase::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void ObjectBase::setImageBase64(const QString& imageBase64)
{
    if (m_imageBase64 == imageBase64)
        return;
    m_imageBase64 = imageBase64;
    emit imageBase64Changed();
}

void ObjectBase::setTimeStampFromDateTime(const QDateTime& timeStamp)
{
    m_timeStampValue = timeStamp;
    emit timeStampChanged();
}

void ObjectBase::setImageByteArray(const QByteArray& bytes)
{
    m_imageByteArray = bytes;
    setImageBase64(pngBase64(bytes));
}

void ObjectBase::setImage(const QString& image)
{
    if (image == m_image)
        return;
    if (image.isEmpty()) {
        m_image.clear();
        setImageByteArray({});
        emit imageChanged();
        return;
    }
    QString path = image;
    path.remove(QLatin1String("file:///"));
    m_image = QLatin1Char('/') + path;
    if (QFileInfo::exists(m_image))
        setImageByteArray(ObjectSupport::readFile(m_image));
    emit imageChanged();
}
