/*
 * Keeps a JSON rules file and an in-memory copy of its domains in step. The constructor fills
 * m_domains and m_domainRules from the file. Later add, save and remove each read the file afresh,
 * build a new "domains" array and write it, and they touch the members only once the write has
 * succeeded. The getters answer from memory, so signals go out after the members are set.
 */
#include "forensics/capture/OsintEdit.h"

#include "core/util/CheckedSaveFile.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString OsintDomainsKey = QStringLiteral("domains");
const QString OsintExpanderKey = QStringLiteral("expander");
const QString OsintGenericKey = QStringLiteral("generic");
const QString OsintTagKey = QStringLiteral("tag");
const QString OsintRegexKey = QStringLiteral("regex");

// The name of an entry of "domains", lower-cased; empty for an entry without one.
QString osintEntryName(const QJsonValue& entry)
{
    // The name is the entry's first key: {"Example.org": {...}} gives "example.org". A value that
    // is no object converts to an empty one and so has no name.
    const QJsonObject object = entry.toObject();
    return object.isEmpty() ? QString() : object.begin().key().toLower();
}

// One pattern per line; every line break starts an item, empty ones included.
QJsonArray osintPatterns(const QString& rgx)
{
    // Splitting keeps empty parts, so a blank line between two patterns gives three items and an
    // empty text gives one empty item. Joining the items with line breaks, as the constructor
    // does, restores the text.
    QJsonArray patterns;
    for (const QString& line : rgx.split(QLatin1Char('\n')))
        patterns.append(line);
    return patterns;
}

QString osintItemText(const QJsonValue& value)
{
    return value.isArray() || value.isObject() ? QString() : value.toVariant().toString();
}

// The entry with its generic expander's tag and patterns replaced, every other
// member kept.
QJsonObject osintUpdatedEntry(const QJsonObject& entry, const QString& tag, const QJsonArray& patterns)
{
    const QString name = entry.begin().key();
    // Qt's JSON objects are values, so each level is copied out, changed and put back from the
    // inside outwards. A missing level converts to an empty object and is created on the way.
    QJsonObject settings = entry.begin().value().toObject();
    QJsonObject expander = settings.value(OsintExpanderKey).toObject();
    QJsonObject generic = expander.value(OsintGenericKey).toObject();
    generic.insert(OsintTagKey, tag);
    generic.insert(OsintRegexKey, patterns);
    expander.insert(OsintGenericKey, generic);
    settings.insert(OsintExpanderKey, expander);
    return QJsonObject{{name, settings}};
}

} // namespace

OsintEdit::OsintEdit(const QString& fileName, QObject* parent) : QObject(parent), m_fileName(fileName)
{
    qDebug() << "OsintEdit" << fileName;
    QJsonDocument document;
    if (!readDocument(&document))
        return;
    for (const QJsonValue& entry : document.object().value(OsintDomainsKey).toArray()) {
        const QString name = osintEntryName(entry);
        if (name.isEmpty())
            continue;
        const QJsonObject generic = entry.toObject()
                                        .begin()
                                        .value()
                                        .toObject()
                                        .value(OsintExpanderKey)
                                        .toObject()
                                        .value(OsintGenericKey)
                                        .toObject();
        QStringList patterns;
        for (const QJsonValue& pattern : generic.value(OsintRegexKey).toArray())
            patterns.append(osintItemText(pattern));
        m_domains.append(name);
        m_domainRules.insert(name, {patterns.join(QLatin1Char('\n')), generic.value(OsintTagKey).toString()});
    }
}

void OsintEdit::setActiveDomain(const QString& value)
{
    // Stored as given, while the rules are keyed in lower case: a name in another case finds no
    // rules. Tag and patterns are looked up through this name, hence all three signals.
    m_activeDomain = value;
    emit activeRegexChanged();
    emit activeTagChanged();
    emit activeDomainChanged();
}

QString OsintEdit::activeRegex() const
{
    // For an unknown name QMap::value returns an empty pair and inserts nothing, so the text is
    // then empty.
    return m_domainRules.value(m_activeDomain).first;
}

// The text is not stored here; the signal makes bound views read the recorded patterns again.
// Changes are recorded through add and save.
void OsintEdit::setActiveRegex(const QString&)
{
    emit activeRegexChanged();
}

QString OsintEdit::activeTag() const
{
    return m_domainRules.value(m_activeDomain).second;
}

void OsintEdit::setActiveTag(const QString&)
{
    emit activeTagChanged();
}

// The new entry goes to the end: with a, b, c in the file and b active, adding d leaves a, c, d
// with d active. Without an active domain nothing gives way.
void OsintEdit::add(QString name, QString tag, QString rgx)
{
    name = name.toLower();
    if (name.isEmpty())
        return;
    if (m_domainRules.contains(name)) {
        save(name, tag, rgx);
        return;
    }
    QJsonDocument document;
    if (!readDocument(&document))
        return;
    // The active domain gives way to the new one.
    const QString replaced = m_activeDomain.toLower();
    QJsonObject root = document.object();
    QJsonArray domains;
    for (const QJsonValue& entry : root.value(OsintDomainsKey).toArray()) {
        // Without the first test, entries that have no name would equal an empty active name and
        // be dropped.
        if (replaced.isEmpty() || osintEntryName(entry) != replaced)
            domains.append(entry);
    }
    domains.append(QJsonObject{
        {name, QJsonObject{{OsintExpanderKey,
                            QJsonObject{{OsintGenericKey,
                                         QJsonObject{{OsintTagKey, tag}, {OsintRegexKey, osintPatterns(rgx)}}}}}}}});
    root.insert(OsintDomainsKey, domains);
    // After a failed write the members stay as they were and no signal is sent, so memory still
    // matches the file.
    if (!writeDocument(QJsonDocument(root)))
        return;

    if (!replaced.isEmpty()) {
        m_domains.removeOne(m_activeDomain);
        m_domainRules.remove(m_activeDomain);
    }
    m_activeDomain = name;
    m_domains.append(name);
    m_domainRules.insert(name, {rgx, tag});
    // Directly connected slots run inside these emits and must find the list, the active name and
    // the rules already in agreement.
    emit domainsChanged();
    emit activeDomainChanged();
    emit activeTagChanged();
    emit activeRegexChanged();
}

void OsintEdit::save(QString name, QString tag, QString rgx)
{
    name = name.toLower();
    const QJsonArray patterns = osintPatterns(rgx);
    QJsonDocument document;
    if (!readDocument(&document))
        return;
    QJsonObject root = document.object();
    QJsonArray domains;
    // Matching entries are rebuilt where they stand and the others copied over, so the order in
    // the file does not change.
    for (const QJsonValue& entry : root.value(OsintDomainsKey).toArray())
        domains.append(osintEntryName(entry) == name ? QJsonValue(osintUpdatedEntry(entry.toObject(), tag, patterns))
                                                     : entry);
    root.insert(OsintDomainsKey, domains);
    if (!writeDocument(QJsonDocument(root)))
        return;
    m_domainRules.insert(name, {rgx, tag});
}

void OsintEdit::remove()
{
    QJsonDocument document;
    if (!readDocument(&document))
        return;
    const QString removed = m_activeDomain.toLower();
    QJsonObject root = document.object();
    QJsonArray domains;
    for (const QJsonValue& entry : root.value(OsintDomainsKey).toArray()) {
        // With no active domain every entry is kept.
        if (removed.isEmpty() || osintEntryName(entry) != removed)
            domains.append(entry);
    }
    root.insert(OsintDomainsKey, domains);
    if (!writeDocument(QJsonDocument(root)))
        return;
    m_domains.removeOne(m_activeDomain);
    m_domainRules.remove(m_activeDomain);
    m_activeDomain.clear();
    emit domainsChanged();
    emit activeDomainChanged();
    emit activeTagChanged();
    emit activeRegexChanged();
}

bool OsintEdit::readDocument(QJsonDocument* document) const
{
    QFile file(m_fileName);
    // A missing file, like a blank one below, counts as an empty object, so that the first add can
    // create the rules.
    if (!file.exists()) {
        *document = QJsonDocument(QJsonObject());
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "OsintEdit: the rules file cannot be read, nothing changed:" << m_fileName;
        return false;
    }
    const QByteArray text = file.readAll();
    if (text.trimmed().isEmpty()) {
        *document = QJsonDocument(QJsonObject());
        return true;
    }
    QJsonParseError error;
    *document = QJsonDocument::fromJson(text, &error);
    // Valid JSON with an array at the top is refused as well: toObject-style access would see it
    // as empty and the next write would replace it.
    if (error.error != QJsonParseError::NoError || !document->isObject()) {
        qWarning().noquote() << "OsintEdit: the rules file does not parse, nothing changed:" << m_fileName
                             << error.errorString();
        return false;
    }
    return true;
}

bool OsintEdit::writeDocument(const QJsonDocument& document) const
{
    CheckedSaveFile file(m_fileName);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Text) &&
                         file.write(document.toJson(QJsonDocument::Indented)) && file.commit();
    if (!written) {
        qWarning().noquote() << "OsintEdit: the rules file cannot be written, nothing changed:" << m_fileName
                             << file.errorString();
        return false;
    }
    return true;
}
