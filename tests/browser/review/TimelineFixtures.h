/*
 * Builds SQL text for small database files and hands it to the sqlite3 program. A schema function
 * gives the tables, the row functions give one INSERT each, and a caller joins these strings,
 * schema first, and passes them to make() with the path. Both timelines share the frame from
 * timelineSchema() and differ in their format name and columns. Nothing is kept between calls: the
 * functions only return text, and a file comes into being in make() alone.
 */
#pragma once

// Small timeline files of a reviewed acquisition, made with the sqlite3 program:
// the acquisition database's evidence and chain of custody, the cookie timeline
// and the TLS certificate timeline, in the layout their writers use.

#include "tests/support/SqliteProgram.h"

#include <QString>

namespace TimelineFixtures {

// Reports only whether sqlite3 succeeded and drops its output. The schemas use plain CREATE TABLE,
// so running one twice on the same file makes this return false.
inline bool make(const QString& path, const QString& sql)
{
    bool ok = false;
    SqliteProgram::run(path, sql, &ok);
    return ok;
}

// Creates the tables without rows, AcquisitionMeta included; a test that needs a creation time or
// a video duration inserts that row itself.
inline QString acquisitionSchema()
{
    return QStringLiteral(
        "CREATE TABLE ChainOfCustody (ID INTEGER PRIMARY KEY, TimeStamp_UTC INTEGER, Event_Description TEXT);"
        "CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Event_ID INTEGER, Evidence_ID TEXT, TimeStamp_UTC INTEGER,"
        " Type TEXT, Description TEXT, FileName TEXT, FilePath TEXT, URL TEXT);"
        "CREATE TABLE AcquisitionMeta (AcquisitionID TEXT, CreationTime INTEGER, ClosureTime INTEGER,"
        " VideoDuration INTEGER);");
}

inline QString timelineSchema(const QString& format, const QString& columns, int userVersion = 1)
{
    // Format and columns are put in by one arg() call, so a percent sign followed by a digit
    // inside one of them is not taken for a place marker.
    return QStringLiteral("PRAGMA user_version=%1;"
                          "CREATE TABLE artifact_metadata (metadata_key TEXT PRIMARY KEY, metadata_value TEXT);"
                          "INSERT INTO artifact_metadata VALUES ('artifact_format', '%2'), ('schema_version', '1');"
                          "CREATE TABLE timeline_records (%3);")
        .arg(userVersion)
        .arg(format, columns);
}

inline QString cookieColumns()
{
    return QStringLiteral("run_id TEXT, sequence INTEGER, schema_version INTEGER, record_type TEXT,"
                          " observed_at_utc TEXT, profile_id TEXT, event_type TEXT, chromium_change_cause TEXT,"
                          " cookie_name TEXT, cookie_name_base64 TEXT, cookie_value TEXT, cookie_value_base64 TEXT,"
                          " cookie_domain TEXT, cookie_path TEXT, evidence_json TEXT");
}

inline QString cookieSchema(int userVersion = 1)
{
    return timelineSchema(QStringLiteral("quorvex-cookie-timeline-sqlite"), cookieColumns(), userVersion);
}

// Adds one 'ADDED' event of the profile 'main' with the path '/'. Columns not named in the INSERT,
// such as cookie_value and evidence_json, stay NULL. The texts are placed between single quotes as
// they are, so a quote within one has to come in doubled.
inline QString cookieEvent(const QString& runId, int sequence, const QString& observed, const QString& name,
                           const QString& domain)
{
    return QStringLiteral("INSERT INTO timeline_records (run_id, sequence, schema_version, record_type,"
                          " observed_at_utc, profile_id, event_type, cookie_name, cookie_domain, cookie_path)"
                          " VALUES ('%1', %2, 1, 'SEMANTIC_COOKIE_EVENT', '%3', 'main', 'ADDED', '%4', '%5', '/');")
        .arg(runId)
        .arg(sequence)
        .arg(observed, name, domain);
}

// Adds a second table for the certificates of the chains, tied to an observation by run_id and
// sequence and ordered by chain_index. It starts empty, and certificateObservation() puts nothing
// into it.
inline QString certificateSchema(int userVersion = 1)
{
    return timelineSchema(
               QStringLiteral("quorvex-tls-certificate-timeline-sqlite"),
               QStringLiteral("run_id TEXT, sequence INTEGER, schema_version INTEGER, record_type TEXT,"
                              " observed_at_utc TEXT, profile_id TEXT, event_type TEXT, url TEXT, host TEXT,"
                              " port INTEGER, tls_protocol TEXT, leaf_subject TEXT, leaf_issuer TEXT,"
                              " leaf_sha256 TEXT, valid_from_utc TEXT, valid_to_utc TEXT, chain_length INTEGER,"
                              " certificate_status INTEGER, certificate_has_error INTEGER, record_json TEXT,"
                              " terminal_status TEXT, verified_chain_sha256 TEXT, received_chain_sha256 TEXT"),
               userVersion) +
           QStringLiteral("CREATE TABLE tls_certificates (run_id TEXT, sequence INTEGER, chain_kind TEXT,"
                          " chain_index INTEGER, sha256 TEXT, der_base64 TEXT, certificate_json TEXT);");
}

// The port is text and goes in without quotes, so "443" becomes a number and "NULL" an SQL null.
// The host comes before the URL in the parameters but after it in the columns, which is why arg()
// below takes them in the other order.
inline QString certificateObservation(const QString& runId, int sequence, const QString& observed, const QString& host,
                                      const QString& url, const QString& port, int hasError)
{
    return QStringLiteral("INSERT INTO timeline_records (run_id, sequence, schema_version, record_type,"
                          " observed_at_utc, profile_id, event_type, url, host, port, tls_protocol, leaf_subject,"
                          " certificate_has_error) VALUES ('%1', %2, 1, 'TLS_CERTIFICATE_OBSERVATION', '%3', 'main',"
                          " 'OBSERVED', '%4', '%5', %6, 'TLS 1.3', 'CN=site', %7);")
        .arg(runId)
        .arg(sequence)
        .arg(observed, url, host, port)
        .arg(hasError);
}

} // namespace TimelineFixtures
