#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

// SHA-256 through OpenSSL (hardware-accelerated where the CPU allows).
class VELMO_LIB_EXPORT Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void addData(QByteArrayView data);
    // Lower-case hexadecimal of everything added; ends the digest.
    QByteArray hexResult();

    static QByteArray hex(QByteArrayView data);

private:
    struct Context;
    std::unique_ptr<Context> context;
};
