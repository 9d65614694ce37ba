#pragma once

#include "recorder/composition/CanvasPicture.h"

#include <QByteArray>

// A canvas picture packed losslessly (LZ4) while it waits in the frame queue:
// a screen mostly of flat areas takes a small part of its planes, and no
// picture takes more than its planes and LZ4's small bound.
class PackedCanvas
{
public:
    bool isNull() const { return m_bytes.isEmpty(); }
    qsizetype size() const { return m_bytes.size(); }

private:
    friend class CanvasPacker;
    QByteArray m_bytes;
    int m_width = 0;
    int m_height = 0;
    int m_format = -1;
};

// Packs and unpacks the queue's pictures on the recording worker, keeping its
// working buffers from one frame to the next.
class CanvasPacker
{
public:
    // Null when the picture is null or could not be packed.
    PackedCanvas pack(const CanvasPicture& picture);
    // The picture as it was packed, in a buffer of `pool` when that fits; null
    // when it could not be allocated or the bytes do not unpack to it.
    CanvasPicture unpack(const PackedCanvas& packed, CanvasPicture::Pool* pool);

private:
    QByteArray m_plain;
    QByteArray m_compressed;
};
