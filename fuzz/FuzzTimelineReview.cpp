// The review models of the cookie and TLS certificate timelines over a file from
// a reviewed acquisition. An input whose first byte is even is the file itself;
// any other input fills a file of the writers' layout: the rest is cut at 0x1F
// into the fields of one cookie event and one observation (time, event type,
// profile, domain or host, name, evidence JSON), the last field being the
// search text. Both models open the file, read every page, every detail and
// filter by the search; the file must come out unchanged, nothing may be left
// beside it, and the counts must agree.

#include "fuzz/FuzzTarget.h"

#include "browser/review/CookieReviewModel.h"
#include "browser/review/TlsCertificateReviewModel.h"
#include "tests/browser/review/TimelineFixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The statements of a script, one at a time: the Qt driver runs only one.
bool execute(QSqlDatabase& database, const QString& script, const QList<QVariantList>& bindings = {})
{
    QSqlQuery query(database);
    qsizetype bound = 0;
    for (const QString& statement : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty())
            continue;
        if (!query.prepare(statement))
            return false;
        if (statement.contains(QLatin1Char('?')) && bound < bindings.size()) {
            for (const QVariant& value : bindings.at(bound))
                query.addBindValue(value);
            ++bound;
        }
        if (!query.exec())
            return false;
    }
    return true;
}

QString field(const QList<QByteArray>& fields, qsizetype index)
{
    return index < fields.size() ? QString::fromUtf8(fields.at(index)) : QString();
}

// A file in the writers' layout holding one cookie event and one observation
// made of the fields.
bool writeTimeline(const QString& path, const QList<QByteArray>& fields)
{
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-timeline"));
        database.setDatabaseName(path);
        const QString cookie = QStringLiteral(
            "INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc, profile_id,"
            " event_type, cookie_name, cookie_domain, cookie_path, evidence_json) VALUES"
            " ('run', 7, 1, 'SEMANTIC_COOKIE_EVENT', ?, ?, ?, ?, ?, '/', ?)");
        const QString observation = QStringLiteral(
            "INSERT INTO timeline_records (run_id, sequence, schema_version, record_type, observed_at_utc, profile_id,"
            " event_type, host, port, leaf_subject, record_json) VALUES"
            " ('run', 8, 1, 'TLS_CERTIFICATE_OBSERVATION', ?, ?, ?, ?, 443, ?, ?)");
        const QVariantList values{field(fields, 0), field(fields, 1), field(fields, 2),
                                  field(fields, 3), field(fields, 4), field(fields, 5)};
        // One file that both models accept: the cookie layout with the
        // certificate columns and table beside it, under each format in turn.
        const QString format = fields.size() > 6 && !fields.at(6).isEmpty() && (fields.at(6).at(0) & 1)
                                   ? QStringLiteral("quorvex-tls-certificate-timeline-sqlite")
                                   : QStringLiteral("quorvex-cookie-timeline-sqlite");
        const QString columns = TimelineFixtures::cookieColumns() +
                                QStringLiteral(", url TEXT, host TEXT, port INTEGER, tls_protocol TEXT, leaf_subject"
                                               " TEXT, leaf_issuer TEXT, leaf_sha256 TEXT, valid_from_utc TEXT,"
                                               " valid_to_utc TEXT, chain_length INTEGER, certificate_status INTEGER,"
                                               " certificate_has_error INTEGER, record_json TEXT, terminal_status"
                                               " TEXT, verified_chain_sha256 TEXT, received_chain_sha256 TEXT");
        ok = database.open() &&
             execute(database, TimelineFixtures::timelineSchema(format, columns) +
                                   QStringLiteral("CREATE TABLE tls_certificates (run_id TEXT, sequence INTEGER,"
                                                  " chain_kind TEXT, chain_index INTEGER, sha256 TEXT, der_base64"
                                                  " TEXT, certificate_json TEXT);")) &&
             execute(database, cookie, {values}) && execute(database, observation, {values});
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz-timeline"));
    return ok;
}

template <typename Model> void readAll(Model& model, const QString& search)
{
    for (int page = 0; page < 8 && model.canFetchMore(QModelIndex()); ++page)
        model.fetchMore(QModelIndex());
    if (model.available()) {
        FUZZ_CHECK(model.count() <= model.filteredTotalCount(), "more rows loaded than match");
        FUZZ_CHECK(model.filteredTotalCount() <= model.totalCount(), "more matches than records");
    }
    for (int row = 0; row < model.count(); ++row) {
        const QVariantMap detail = model.get(row);
        FUZZ_CHECK(detail.contains(QStringLiteral("detailAvailable")), "a detail without its state");
        if (detail.value(QStringLiteral("detailAvailable")).toBool())
            FUZZ_CHECK(detail.value(QStringLiteral("record")).typeId() == QMetaType::QVariantMap,
                       "a readable detail without its record");
        else
            FUZZ_CHECK(!detail.value(QStringLiteral("detailError")).toString().isEmpty(),
                       "an unreadable detail without its reason");
        for (int role = Qt::UserRole + 1; role < Qt::UserRole + 20; ++role)
            model.data(model.index(row), role);
    }
    FUZZ_CHECK(!model.get(model.count()).value(QStringLiteral("detailAvailable")).toBool(),
               "a row past the loaded ones read");
    model.setFilters(search, QStringLiteral("ADDED"), QStringLiteral("MAIN"), search);
    if (model.available())
        FUZZ_CHECK(model.filteredTotalCount() <= model.totalCount(), "more matches than records after filtering");
    model.closeDatabase();
    FUZZ_CHECK(!model.available() && model.count() == 0, "a closed model still holds rows");
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzTimelineReview)
{
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    QTemporaryDir folder(Fuzz::scratchTemplate(QStringLiteral("timeline-review")));
    if (!folder.isValid())
        std::abort();
    const QString path = folder.filePath(QStringLiteral("A-1-Cookies.sqlite"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QString search;
    if (input.isEmpty() || (input.at(0) & 1) == 0) {
        if (!Fuzz::writeFile(path, input.mid(1)))
            std::abort();
    } else {
        const QList<QByteArray> fields = input.mid(1).split('\x1f');
        if (!writeTimeline(path, fields))
            std::abort();
        search = QString::fromUtf8(fields.constLast());
    }
    const QByteArray before = digest(path);
    const QStringList entries = Fuzz::entriesBelow(folder.path());
    {
        CookieReviewModel cookies(path, nullptr);
        readAll(cookies, search);
        TlsCertificateReviewModel certificates(path, nullptr);
        readAll(certificates, search);
    }
    FUZZ_CHECK(digest(path) == before, "a reviewed timeline file changed");
    FUZZ_CHECK(Fuzz::entriesBelow(folder.path()) == entries, "a review left a file beside the timeline");
    return 0;
}
