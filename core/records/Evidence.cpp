/*
 * Keeps one evidence record's texts, times and content, and signals its views when they change.
 * Plain text setters share one helper that drops equal values, while mail fields and display texts
 * are worked out from the stored texts on each read. Picture and mail are cached beside the row id
 * they belong to; since rowId is a public field that changes without notice, loaders and content
 * setters compare the two ids first. Getters load silently, whereas the loadImage and loadMail
 * slots load and then signal.
 */
#include "core/records/Evidence.h"

#include "core/records/FileInfo.h"
#include "core/records/MailEvidenceFields.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"
#include "core/util/Util.h"

#include <QBuffer>

const QString Evidence::Prefix = QStringLiteral("E-");

QString Evidence::newIdentifier()
{
    return TimeStamp::ForFileName(Prefix);
}

Evidence::Evidence(QObject* parent) : QObject(parent)
{
    // A new record carries an id made now, so startedAt() gives its creation time until setUid()
    // replaces the id with a stored one.
    setUid(newIdentifier());
    setURL(QString());
    setDomain(QString());
}

QString Evidence::downloadAddress(const QString& fileUrl, const QString& pageUrl)
{
    return Util::getDomain(fileUrl).isEmpty() ? pageUrl : fileUrl;
}

QString Evidence::timeStampString() const
{
    return TimeStamp::ForWindow(m_timeStamp, TimeStamp::MomentForm::Whole);
}

QDateTime Evidence::startedAt() const
{
    return TimeStamp::IsIdentifier(Prefix, m_uid) ? TimeStamp::FromFileName(Prefix, m_uid) : QDateTime();
}

QString Evidence::startedAtString() const
{
    const QDateTime started = startedAt();
    return started.isValid() ? TimeStamp::ForWindow(started, TimeStamp::MomentForm::Whole) : QString();
}

QString Evidence::endedAtString() const
{
    return m_endedAt.isValid() ? TimeStamp::ForWindow(m_endedAt, TimeStamp::MomentForm::Whole) : QString();
}

namespace {

// Stores before emitting, so a slot that reads the property back gets the new value. An equal
// value emits nothing; Qt treats null and empty strings as equal, so swapping one for the other is
// silent too.
template <typename Signal> void setText(Evidence* record, QString& stored, const QString& value, Signal signal)
{
    if (stored == value)
        return;
    stored = value;
    emit(record->*signal)();
}

} // namespace

void Evidence::setUid(const QString& value)
{
    setText(this, m_uid, value, &Evidence::uidChanged);
}
void Evidence::setPageTitle(const QString& value)
{
    setText(this, m_pageTitle, value, &Evidence::pageTitleChanged);
}
void Evidence::setPageTitle2(const QString& value)
{
    setText(this, m_pageTitle2, value, &Evidence::pageTitle2Changed);
}
void Evidence::setDomain(const QString& value)
{
    setText(this, m_domain, value, &Evidence::domainChanged);
}
void Evidence::setURL(const QString& value)
{
    setText(this, m_url, value, &Evidence::urlChanged);
}
void Evidence::setURL2(const QString& value)
{
    setText(this, m_url2, value, &Evidence::url2Changed);
}
void Evidence::setUA(const QString& value)
{
    setText(this, m_ua, value, &Evidence::uaChanged);
}
void Evidence::setUA2(const QString& value)
{
    setText(this, m_ua2, value, &Evidence::ua2Changed);
}
void Evidence::setFileName(const QString& value)
{
    setText(this, m_fileName, value, &Evidence::fileNameChanged);
}
void Evidence::setFilePath(const QString& value)
{
    setText(this, m_filePath, value, &Evidence::filePathChanged);
}
void Evidence::setType(const QString& value)
{
    setText(this, m_type, value, &Evidence::typeChanged);
}
QString Evidence::parentTypeName() const
{
    return DisplayText::evidenceType(m_parentType);
}

// The mail getters parse the same three stored texts on every call and cache nothing, so setURL(),
// setUA() and setPageTitle() have nothing to invalidate.
QString Evidence::mailSubject() const
{
    return MailEvidenceFields::read(m_url, m_ua, m_pageTitle).subject;
}

QString Evidence::mailSender() const
{
    return MailEvidenceFields::read(m_url, m_ua, m_pageTitle).sender;
}

QString Evidence::mailDate() const
{
    return TimeStamp::ForWindow(MailEvidenceFields::read(m_url, m_ua, m_pageTitle).date,
                                TimeStamp::MomentForm::Seconds);
}

QString Evidence::shownUrl() const
{
    return MailEvidenceFields::shownServerLine(m_url);
}

void Evidence::setParentType(const QString& value)
{
    setText(this, m_parentType, value, &Evidence::parentTypeChanged);
}
void Evidence::setDescription(const QString& value)
{
    setText(this, m_description, value, &Evidence::descriptionChanged);
}

void Evidence::setTimeStamp(const QDateTime& value)
{
    // QDateTime compares moments, not their notation: 12:00 UTC and 14:00 at UTC+2 are equal, so
    // the stored one stays and no signal goes out.
    if (m_timeStamp == value)
        return;
    m_timeStamp = value;
    emit timeStampChanged();
}

void Evidence::setEndedAt(const QDateTime& value)
{
    if (m_endedAt == value)
        return;
    m_endedAt = value;
    emit endedAtChanged();
}

// Replaces the text alone and signals even for an equal value; m_image and m_imageLoaded stay as
// they are, which is why setImage() sets both before calling this.
void Evidence::setImageBase64(const QString& value)
{
    m_imageBase64 = value;
    emit imageBase64Changed();
}

void Evidence::setArchive(FileInfo* value)
{
    m_archive = value;
    emit archiveChanged();
}

void Evidence::setSummary(FileInfo* value)
{
    m_summary = value;
    emit summaryChanged();
}

void Evidence::setDatabase(const QSqlDatabase* database)
{
    if (database) {
        setDatabase(*database);
        return;
    }
    // A null pointer unbinds the record. Content set by hand on a record that was never bound
    // survives this, as long as its row id is unchanged.
    if (!m_databasePath.isEmpty() || m_cachedRowId != rowId) {
        m_databasePath.clear();
        resetContentCache();
    }
}

void Evidence::resetContentCache()
{
    // Noting the row id here makes the next comparison match; otherwise each access would clear
    // the cache again.
    m_cachedRowId = rowId;
    m_imageLoaded = false;
    m_mailLoaded = false;
    m_image = QImage();
    m_imageBase64.clear();
    m_mail.clear();
}

void Evidence::resetCacheIfRowChanged()
{
    // Example: content cached for row 5, then rowId set to 6; the ids differ, so picture, text and
    // mail are dropped before anything of row 6 is read.
    if (m_cachedRowId != rowId)
        resetContentCache();
}

// True only when this call decoded a new picture; already loaded, nothing to show and failure all
// give false, so loadImage() signals real changes only.
bool Evidence::loadImageContent()
{
    resetCacheIfRowChanged();
    if (m_imageLoaded)
        return false;
    // A mail's row holds the mail, never a picture; a row of another file
    // holds none: neither has one to show.
    const bool mail = m_type == Enums::keyName(Enums::EvidenceType::Mail);
    QByteArray bytes;
    // A row that could not be read is read again next time.
    if (!mail && !readStoredContent("Evidence::loadImage", &bytes))
        return false;
    // Having no picture is a final answer for this row: the flag is set so that later calls do not
    // query the database again.
    if (mail || bytes.isEmpty()) {
        m_imageLoaded = true;
        return false;
    }
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) {
        qWarning().noquote() << "Evidence::loadImage image data is empty or invalid" << m_uid << rowId;
        return false;
    }
    // The preview is encoded into a local buffer first, so a failure leaves the cached members
    // untouched. The text is PNG whatever format the row holds.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        qWarning().noquote() << "Evidence::loadImage could not encode the preview" << m_uid << rowId;
        return false;
    }
    m_image = picture;
    m_imageBase64 = QString::fromLatin1(png.toBase64());
    m_imageLoaded = true;
    return true;
}

bool Evidence::loadMailContent()
{
    resetCacheIfRowChanged();
    if (m_mailLoaded)
        return false;
    QByteArray bytes;
    if (!readStoredContent("Evidence::loadMail", &bytes))
        return false;
    // Unlike a picture, an empty mail counts as a failure: the flag stays unset and the next call
    // reads the row again.
    if (bytes.isEmpty()) {
        qWarning().noquote() << "Evidence::loadMail mail data is empty" << m_uid << rowId;
        return false;
    }
    m_mail = QString::fromUtf8(bytes);
    m_mailLoaded = true;
    return true;
}

QString Evidence::mail()
{
    loadMailContent();
    return m_mail;
}

QImage Evidence::image()
{
    loadImageContent();
    return m_image;
}

QString Evidence::imageBase64()
{
    loadImageContent();
    return m_imageBase64;
}

void Evidence::loadImage()
{
    // Both signals follow a single load, since the picture and its text are filled together.
    if (loadImageContent()) {
        emit imageBase64Changed();
        emit imageChanged();
    }
}

void Evidence::loadMail()
{
    if (loadMailContent())
        emit mailChanged();
}

void Evidence::setMail(const QString& value)
{
    // Must come before the assignment: with a changed rowId, the next mail() would otherwise clear
    // the text just set. The loaded flag then keeps the stored mail from replacing it.
    resetCacheIfRowChanged();
    m_mail = value;
    m_mailLoaded = true;
    emit mailChanged();
}

void Evidence::setImage(const QImage& value)
{
    resetCacheIfRowChanged();
    m_image = value;
    QByteArray png;
    bool encoded = false;
    if (!value.isNull()) {
        QBuffer buffer(&png);
        encoded = buffer.open(QIODevice::WriteOnly) && value.save(&buffer, "PNG");
    }
    // A null picture leaves the flag unset and the text empty, so the next image() turns to the
    // stored row again.
    m_imageLoaded = encoded;
    setImageBase64(encoded ? QString::fromLatin1(png.toBase64()) : QString());
    emit imageChanged();
}

void Evidence::setImageByteArray(const QByteArray& bytes)
{
    // Bytes that do not decode give a null picture and so take that same path.
    setImage(QImage::fromData(bytes));
}
