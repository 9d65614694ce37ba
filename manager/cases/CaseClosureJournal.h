#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

struct CaseClosurePaths;

// The record of a case closure in progress: "<case id>-closure.json" beside the
// case folder, written durably before the closure changes anything and again
// before each step that cannot simply be undone, removed once the closure has
// ended either way. A program that finds it (at its next start or at the next
// closure of that case) finishes the closure or rolls it back, but only as far
// as the files and the case database bear it out (CaseClosureProof): the record
// names the SHA-256 of every file that recovery may remove or publish.
namespace CaseClosureJournal {

inline constexpr const char* Suffix = "-closure.json";
// A record that recovery did not act on is kept under its name followed by this
// and a UUID.
inline constexpr const char* SetAsideInfix = ".set-aside-";

enum class Stage {
    Started,    // the previous state is recorded; nothing is published
    Publishing, // the package candidate may be moving into place
    Verified    // the published package was tested: the closure is finished from here
};

// The files a closure makes beside, in and for the case folder, each at a fixed
// path of the closure (never a path taken from the record).
enum class Product { HashList, InnerArchive, ReportPdf, ReportJson, Summary, Query, QueryText, Reply, Blockchain };
inline constexpr Product Products[] = {Product::HashList,   Product::InnerArchive, Product::ReportPdf,
                                       Product::ReportJson, Product::Summary,      Product::Query,
                                       Product::QueryText,  Product::Reply,        Product::Blockchain};
QString productPath(const CaseClosurePaths& paths, Product product);

struct Entry
{
    // Unreadable: the path holds something that cannot be read as a file of this
    // user (a link, a folder, another user's file, a read error); Invalid: a file
    // whose content is not a record of this case's closure.
    enum class State { Absent, Present, Invalid, Unreadable };
    State state = State::Absent;
    QString problem; // Invalid, Unreadable: why
    QString caseId;
    Stage stage = Stage::Started;
    QString previousStatus;
    qint64 previousClosureMs = 0;
    qint64 closureMs = 0;
    // Publishing and Verified: the SHA-256 of each product present when the
    // package was about to be published, of the package (the candidate, then
    // the published one) and of the package it replaces (empty: none).
    QMap<Product, QString> products;
    QString package;
    QString previousPackage;
};

QString path(const QString& userFolder, const QString& caseId);
// Absent when nothing is at the path.
Entry read(const QString& path, const QString& caseId);
// Through a checked file, synced with its folder; false with the reason in *error.
bool write(const QString& path, const Entry& entry, QString* error);
bool remove(const QString& path);
// Renames whatever is at the path (a link itself, never its target) to the path
// followed by SetAsideInfix and a UUID, and syncs the folder; the new path, or
// empty with the reason in *error.
QString setAside(const QString& path, QString* error);

// SHA-256 (lower-case hex) of a regular file of this user, read without following
// a link; empty for anything else.
QString fileDigest(const QString& path);

} // namespace CaseClosureJournal
