// The video stream of the evidence device framed into H.264 packets. Every
// packet lies within the bytes read, a configuration packet has no time stamp
// and a media packet the 61-bit time of its record.

#include "fuzz/FuzzTarget.h"

#include "shared/mirroring/StreamRecordReader.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/avutil.h>
#include <libavutil/log.h>
}

#include <cstring>

QUORVEX_FUZZ_TARGET(fuzzStreamRecords)
{
    av_log_set_level(AV_LOG_QUIET);
    size_t offset = 0;
    qint64 handedOn = 0;
    StreamRecordReader reader(
        [&](quint8* buffer, qint64 count) -> qint64 {
            const size_t left = size - offset;
            const size_t taken = qMin(size_t(count), left);
            if (taken)
                std::memcpy(buffer, data + offset, taken);
            offset += taken;
            return qint64(taken);
        },
        [&](AVPacket* packet) {
            FUZZ_CHECK(packet->pts != AV_NOPTS_VALUE, "a media packet without a time stamp");
            FUZZ_CHECK(packet->pts >= 0 && packet->pts < (qint64(1) << 61), "a time outside the record's bits");
            FUZZ_CHECK(packet->dts == packet->pts, "decoding time differs from presentation time");
            FUZZ_CHECK(size_t(packet->size) <= size, "a packet larger than the stream");
            handedOn += packet->size;
        },
        [&](AVPacket* packet) {
            FUZZ_CHECK(packet->pts == AV_NOPTS_VALUE, "a configuration packet with a time stamp");
            FUZZ_CHECK(size_t(packet->size) <= size, "a packet larger than the stream");
        });
    reader.run();
    FUZZ_CHECK(offset <= size, "read past the stream");
    return 0;
}
