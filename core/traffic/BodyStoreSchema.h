#pragma once

#include <QString>
#include <QStringList>

class BodyStoreDatabase;

// The body store's tables in the traffic database: opened, created or
// completed, and validated when the store starts; and what the other parts may
// rely on afterwards.
class BodyStoreSchema
{
public:
    explicit BodyStoreSchema(BodyStoreDatabase& database);

    // Checks the options, opens the connection, migrates when asked and
    // validates; leaves the outcome in the database's readiness and last error.
    void initialize();

    bool normalizedSchemaValid() const { return m_normalizedSchemaValid; }
    bool requestResponseTableExists() const { return m_requestResponseTableExists; }
    // "RequestResponse" has both "Capture_Id" and "Redirect_Index".
    bool captureColumnsExist() const { return m_captureColumnsExist; }
    bool linkTableExists() const { return m_linkTableExists; }

    bool validateNormalizedSchema();
    bool executeSchemaStatement(const QString& statement);
    bool relationExists(const QString& table);
    bool fieldExists(const QString& table, const QString& column);
    bool triggerExists(const QString& trigger);
    bool constraintExists(const QString& table, const QString& constraint, const QString& type);
    bool sequenceExists(const QString& sequence);

private:
    bool validOptions() const;
    bool migrate();
    bool writeVersion();
    bool probe(const QString& statement, const QStringList& values);

    BodyStoreDatabase& database;
    bool m_normalizedSchemaValid = false;
    bool m_requestResponseTableExists = false;
    bool m_captureColumnsExist = false;
    bool m_linkTableExists = false;
};
