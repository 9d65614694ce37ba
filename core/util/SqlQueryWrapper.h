#pragma once

#include "velmo_lib_export.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <utility>

// A SQL query that finishes and clears itself before it is destroyed, so that no
// statement stays active on its connection.
class VELMO_LIB_EXPORT SqlQueryWrapper : public QSqlQuery
{
public:
    explicit SqlQueryWrapper(const QSqlDatabase& database) : QSqlQuery(database) {}
    ~SqlQueryWrapper();

    SqlQueryWrapper(const SqlQueryWrapper&) = delete;
    SqlQueryWrapper& operator=(const SqlQueryWrapper&) = delete;
    // A moved-from wrapper holds no query and leaves it alone when destroyed.
    SqlQueryWrapper(SqlQueryWrapper&& other) noexcept : QSqlQuery(std::move(other)) { other.m_moved = true; }
    SqlQueryWrapper& operator=(SqlQueryWrapper&&) = delete;

private:
    bool m_moved = false;
};
