#pragma once

#include "velmo_lib_export.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>

class ObjectBase;
class QObject;
class QXmlStreamWriter;
class Resource;
class WorkspaceDatabase;

// Static helpers over lists of named objects, HTML and markup texts, addresses,
// sizes and memory, SQL, and page-shot PDFs.
class VELMO_LIB_EXPORT Util
{
public:
    Util() = delete;

    // --- Lists of named objects (variants holding ObjectBase pointers) ---
    static int findIndexById(const QString& id, const QVariantList& objects);
    static ObjectBase* findObjectById(const QString& id, const QVariantList& objects);
    static ObjectBase* findObjectById(const QString& id, const QList<ObjectBase*>& objects);
    static ObjectBase* findObjectByName(const QString& name, const QVariantList& objects);
    // The resource with the id in any of the workspaces of the list.
    static Resource* findResourceById(const QString& id, const QVariantList& workspaces);
    // The first object whose name equals the text when both are lower-cased.
    static ObjectBase* hasDuplicate(const QVariantList& objects, const QString& name);
    static ObjectBase* hasDuplicateObject(const QVariantList& objects, const QVariant& candidate);
    static bool hasVariantListDuplicateNames(const QVariantList& first, const QVariantList& second);
    // Gives each incoming object whose name clashes with an existing one the name
    // "<name> (<n>)" with the smallest n that clashes with none.
    static void renameDuplicateNames(const QVariantList& existing, QVariantList& incoming);
    // Drops and frees each incoming object whose name clashes with an existing one.
    static void removeDuplicateNames(const QVariantList& existing, QVariantList& incoming);
    static void sortVariantListByName(QVariantList& objects);
    static void joinVariantLists(QVariantList& target, const QVariantList& source);
    static void freeVariantList(QVariantList& objects);
    static void freeQObjectList(QList<QObject*>& objects);

    // --- Texts ---
    static QString fromHtmlEscaped(const QString& text);
    // The HTML without line feeds, style blocks and script blocks.
    static QString prepareHTMLForDocument(const QString& html);
    // The visible text of the HTML on one line.
    static QString parsePlainText(const QString& html);
    // One row per markup line, none longer than 10,000 UTF-16 code units.
    static QStringList splitStringToModel(const QString& text);
    static bool utf8_check_is_valid(const std::wstring& text);

    // --- Addresses, sizes, memory, JSON and XML ---
    static QString getDomain(const QString& url);
    static QString makeUrl(const QString& text);
    static quint64 totalRAM();
    static void AddXmlJson(const QString& key, const QString& value, QJsonObject& json,
                           QXmlStreamWriter* xml = nullptr);
    static void saveJson(const QString& path, const QJsonDocument& document);

    // --- SQL ---
    // First column of the first row as an integer; 0 without a row or on failure.
    static int SqlEval(const QSqlDatabase& database, const QString& sql);
    // Sets the column of the row whose key column holds the key, in a workspace
    // transaction of its own. True only when a row was changed and committed;
    // a failure is logged. Defined with the workspace database.
    static bool SqlUpdateField(WorkspaceDatabase* database, const QString& table, const QString& column,
                               const QString& value, const QString& keyColumn, int key);

    // --- Page shots ---
    static constexpr int PageshotsPerDocument = 50;
    // Writes the "*Pageshot*.png" images under the folder into A4 PDFs of at most 50
    // images each, named "<prefix>-<start>-<end>.pdf", and appends each finished
    // document to the list. True when done or when there is no image; false on the
    // first failure. Paints images only: needs no QGuiApplication.
    static bool splitPageshots(const QString& folder, const QString& prefix, QStringList& documents);
    // True when the first document of a split with the prefix exists, i.e. the
    // page shots were split already.
    static bool hasSplitPageshots(const QString& prefix);
};
