// The recording file: a fragmented MP4 (an empty initial movie box, then
// fragments that start at key frames and last at most 1 s) with MPEG-4 Part 2
// video, or, when no allowed encoder opens, Matroska with lossless FFV1. Every
// video packet is held back until the next one gives its duration, so the
// video neither gaps nor overlaps, and the last one ends exactly at the
// recording duration. Runs on the recording worker.

#include "recorder/output/FfmpegSupport.h"
#include "recorder/session/GstRecorder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// openOutput tries these in order and keeps the first that opens.
const char* const PreferredVideoEncoders[] = {"mpeg4"};
const char* const ForbiddenEncoderNames[] = {"h264", "h265", "hevc", "openh264", "x264", "x265"};
const AVPixelFormat PreferredPixelFormats[] = {AV_PIX_FMT_YUV420P, AV_PIX_FMT_NV12, AV_PIX_FMT_P010LE,
                                               AV_PIX_FMT_YUV444P, AV_PIX_FMT_BGRA};
constexpr AVRational MillisecondTimeBase{1, 1000};
constexpr int FrameRateHint = 24;
constexpr int GroupOfPictures = 24;
constexpr qint64 MinimumBitRate = 6000000;
constexpr qint64 MaximumBitRate = 18000000;
// Close to one frame at FrameRateHint (1000 / 24 = 41.6). For video it is only a placeholder:
// writeVideoPacket and writeLastVideoPacket replace the duration before a packet is written.
constexpr qint64 DefaultPacketDurationMs = 41;
// Each fragment carries its own index and offsets relative to itself, so fragments already on disk
// can be read without waiting for the trailer.
constexpr const char* FragmentFlags = "+empty_moov+default_base_moof+frag_keyframe";
constexpr const char* FragmentDurationUs = "1000000";

// Checks the codec id first, then looks for the listed names anywhere in the lower-cased encoder
// name, so a wrapper such as "libx264" matches "x264".
bool forbiddenEncoder(const AVCodec* codec)
{
    if (codec->id == AV_CODEC_ID_H264 || codec->id == AV_CODEC_ID_HEVC)
        return true;
    const QByteArray name = QByteArray(codec->name).toLower();
    for (const char* forbidden : ForbiddenEncoderNames) {
        if (name.contains(forbidden))
            return true;
    }
    return false;
}

// Hardware formats hold surface handles instead of pixels in memory, which the converter could not
// fill. An unknown format has no descriptor and counts as unusable.
bool softwareFormat(AVPixelFormat format)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    return descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_HWACCEL);
}

bool encoderLists(const AVCodec* codec, AVPixelFormat format)
{
    for (const AVPixelFormat* it = codec->pix_fmts; it && *it != AV_PIX_FMT_NONE; ++it) {
        if (*it == format)
            return true;
    }
    return false;
}

// Takes the first preferred format that the encoder lists, then the first software format of its
// own list. A null list means the encoder declares nothing, so the first preferred software format
// is taken. AV_PIX_FMT_NONE tells openOutput to skip the encoder.
AVPixelFormat choosePixelFormat(const AVCodec* codec)
{
    for (const AVPixelFormat format : PreferredPixelFormats) {
        if (softwareFormat(format) && (!codec->pix_fmts || encoderLists(codec, format)))
            return format;
    }
    for (const AVPixelFormat* it = codec->pix_fmts; it && *it != AV_PIX_FMT_NONE; ++it) {
        if (softwareFormat(*it))
            return *it;
    }
    return AV_PIX_FMT_NONE;
}

// What every video encoder of the recorder shares: size, millisecond time
// base, a key frame at least every GroupOfPictures frames, no B frames.
void setVideoContext(AVCodecContext* context, AVCodecID codec, int width, int height, AVPixelFormat format)
{
    context->codec_type = AVMEDIA_TYPE_VIDEO;
    context->codec_id = codec;
    context->width = width;
    context->height = height;
    context->pix_fmt = format;
    context->time_base = MillisecondTimeBase;
    context->framerate = AVRational{FrameRateHint, 1};
    context->gop_size = GroupOfPictures;
    context->max_b_frames = 0;
}

// Six bits per pixel, kept within the two limits: 1920x1080 gives 12441600, 1280x720 gives 5529600
// and is raised to 6000000, 3840x2160 gives 49766400 and is cut to 18000000. The product is
// computed in 64 bits because `qint64(6)` comes first.
qint64 videoBitRate(int width, int height)
{
    return std::clamp<qint64>(qint64(6) * width * height, MinimumBitRate, MaximumBitRate);
}

} // namespace

// Opens the encoder, its stream, the file and the frame buffers, in that order, since each step
// needs the one before. On failure it returns with the members set so far left as they are;
// closeOutput accepts such a partly opened output and releases it.
bool GstRecorder::openOutput()
{
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    const QByteArray mp4Path = QDir::toNativeSeparators(outputPath).toUtf8();
    int result = avformat_alloc_output_context2(&outputContext, nullptr, "mp4", mp4Path.constData());
    if (result < 0 || !outputContext) {
        qCritical().noquote() << "Unable to allocate FFmpeg output context:" << avErrorString(result);
        return false;
    }
    // The container is allocated before the encoder because it decides where the codec headers go.
    // The flag must be set before avcodec_open2, which produces those headers.
    const bool globalHeader = outputContext->oformat->flags & AVFMT_GLOBALHEADER;
    for (const char* name : PreferredVideoEncoders) {
        const AVCodec* codec = avcodec_find_encoder_by_name(name);
        if (!codec)
            continue;
        if (forbiddenEncoder(codec)) {
            qWarning() << "Skipping forbidden video encoder" << name;
            continue;
        }
        const AVPixelFormat format = choosePixelFormat(codec);
        if (format == AV_PIX_FMT_NONE) {
            qWarning() << "Skipping video encoder with no software input format:" << name;
            continue;
        }
        AVCodecContext* context = avcodec_alloc_context3(codec);
        if (!context) {
            qWarning() << "Unable to allocate codec context for" << name;
            continue;
        }
        const qint64 bitRate = videoBitRate(canvasWidth, canvasHeight);
        setVideoContext(context, codec->id, canvasWidth, canvasHeight, format);
        context->thread_count = recorderWorkThreads();
        context->bit_rate = bitRate;
        // For 1920x1080 the average is 12441600 bit/s, the peak 24883200 and the buffer 49766400
        // bits, so the buffer holds two seconds at the peak rate.
        context->rc_max_rate = 2 * bitRate;
        context->rc_buffer_size = int(std::min<qint64>(4 * bitRate, std::numeric_limits<int>::max()));
        if (globalHeader)
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        result = avcodec_open2(context, codec, nullptr);
        if (result < 0) {
            qWarning().noquote() << "Unable to open video encoder" << name << ":" << avErrorString(result);
            avcodec_free_context(&context);
            continue;
        }
        // Reordered frames would make decoding and presentation times differ. The gap between
        // packets is measured on dts but the last length on pts, so the two have to agree. This
        // can only be checked once the encoder is open.
        if (context->has_b_frames > 0) {
            qWarning() << "Skipping recorder encoder with reordered B frames" << name;
            avcodec_free_context(&context);
            continue;
        }
        videoCodecContext = context;
        videoEncoderName = QString::fromLatin1(codec->name);
        break;
    }
    if (!videoCodecContext) {
        // The MP4 context is of no use to the fallback, so it is replaced. `outputPath` changes
        // with it, for example from "clip.mp4" to "clip.mkv", and the file opened below follows
        // the new path.
        avformat_free_context(outputContext);
        outputContext = nullptr;
        const QFileInfo info(outputPath);
        outputPath = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".mkv");
        const QByteArray mkvPath = QDir::toNativeSeparators(outputPath).toUtf8();
        result = avformat_alloc_output_context2(&outputContext, nullptr, "matroska", mkvPath.constData());
        if (result < 0 || !outputContext) {
            qCritical().noquote() << "Unable to allocate FFmpeg fallback output context:" << avErrorString(result);
            return false;
        }
        const AVCodec* codec = avcodec_find_encoder_by_name("ffv1");
        if (!codec)
            codec = avcodec_find_encoder(AV_CODEC_ID_FFV1);
        if (!codec) {
            qCritical() << "No preferred video encoder opened, and FFmpeg FFV1 fallback is unavailable.";
            return false;
        }
        AVCodecContext* context = avcodec_alloc_context3(codec);
        if (!context) {
            qCritical() << "Unable to allocate FFmpeg fallback codec context.";
            return false;
        }
        // FFV1 takes the canvas format directly, so this path needs no pixel converter and loses
        // nothing to a colour conversion.
        setVideoContext(context, AV_CODEC_ID_FFV1, canvasWidth, canvasHeight, AV_PIX_FMT_BGRA);
        // Zero lets FFmpeg choose the number of threads.
        context->thread_count = 0;
        if (outputContext->oformat->flags & AVFMT_GLOBALHEADER)
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        // Stores a checksum with each FFV1 slice, so a decoder can detect damaged ones.
        av_dict_set(&options, "slicecrc", "1", 0);
        result = avcodec_open2(context, codec, &options);
        av_dict_free(&options);
        if (result < 0) {
            qCritical().noquote() << "Unable to open FFmpeg FFV1 fallback encoder:" << avErrorString(result);
            avcodec_free_context(&context);
            return false;
        }
        videoCodecContext = context;
        videoEncoderName = QString::fromLatin1(codec->name);
        qWarning() << "Recording with FFV1 fallback because no preferred video encoder was opened.";
    }
    videoStream = avformat_new_stream(outputContext, nullptr);
    if (!videoStream) {
        qCritical() << "Unable to create FFmpeg video stream.";
        return false;
    }
    // Only a request: the muxer may pick another time base when the header is written. That is why
    // later code rescales to `videoStream->time_base` instead of assuming milliseconds.
    videoStream->time_base = videoCodecContext->time_base;
    result = avcodec_parameters_from_context(videoStream->codecpar, videoCodecContext);
    if (result < 0) {
        qCritical().noquote() << "Unable to copy FFmpeg codec parameters:" << avErrorString(result);
        return false;
    }
    // Streams have to be in the container before avformat_write_header, so audio is set up here.
    // No result is looked at, and the video goes on being opened in either case.
    openAudioOutput();
    if (!(outputContext->oformat->flags & AVFMT_NOFILE)) {
        const QByteArray path = QDir::toNativeSeparators(outputPath).toUtf8();
        result = avio_open(&outputContext->pb, path.constData(), AVIO_FLAG_WRITE);
        if (result < 0) {
            qCritical().noquote() << "Unable to open video output file" << outputPath << ":" << avErrorString(result);
            return false;
        }
    }
    AVDictionary* headerOptions = nullptr;
    if (QByteArray(outputContext->oformat->name).toLower().contains("mp4")) {
        // Only the MP4 muxer knows these options, so the Matroska fallback gets none.
        av_dict_set(&headerOptions, "movflags", FragmentFlags, 0);
        av_dict_set(&headerOptions, "frag_duration", FragmentDurationUs, 0);
    }
    result = avformat_write_header(outputContext, &headerOptions);
    av_dict_free(&headerOptions);
    if (result < 0) {
        qCritical().noquote() << "Unable to write FFmpeg output header:" << avErrorString(result);
        return false;
    }
    // closeOutput writes a trailer only when this is set, because av_write_trailer is valid only
    // after a successful header.
    headerWritten = true;
    videoFrame = av_frame_alloc();
    if (!videoFrame) {
        qCritical() << "Unable to allocate FFmpeg video frame.";
        return false;
    }
    // av_frame_get_buffer reads format and size from the frame, so they must be filled in first.
    videoFrame->format = videoCodecContext->pix_fmt;
    videoFrame->width = canvasWidth;
    videoFrame->height = canvasHeight;
    result = av_frame_get_buffer(videoFrame, 32);
    if (result < 0) {
        qCritical().noquote() << "Unable to allocate FFmpeg video frame buffer:" << avErrorString(result);
        return false;
    }
    if (videoCodecContext->pix_fmt != AV_PIX_FMT_BGRA) {
        pixelConverter = createPixelConverter(canvasWidth, canvasHeight, AV_PIX_FMT_BGRA, canvasWidth, canvasHeight,
                                              videoCodecContext->pix_fmt, recorderWorkThreads());
        if (!pixelConverter) {
            qCritical() << "Unable to create FFmpeg pixel conversion context.";
            return false;
        }
    }
    // Depends on the format of the encoder that really opened, so the queue's pictures cannot be
    // set up earlier.
    queuePixelFormat = CanvasPicture::queueFormat(videoCodecContext->pix_fmt);
    queuePictures = std::make_unique<CanvasPicture::Pool>(canvasWidth, canvasHeight, queuePixelFormat);
    qDebug() << "FFmpeg recorder using video encoder" << videoEncoderName << "output" << outputPath << "container"
             << outputContext->oformat->name << "pixel format" << av_get_pix_fmt_name(videoCodecContext->pix_fmt)
             << "B frames" << videoCodecContext->has_b_frames << "continuous video packet durations"
             << "true"
             << "bitrate" << videoCodecContext->bit_rate;
    return true;
}

// Sends one picture to the encoder and passes on whatever packets come out. Times must be at least
// 0 and strictly increasing, the size must be the canvas size, and the format either the encoder's
// own or bgra. False covers both a rejected picture and an encoder or write error.
bool GstRecorder::encodePicture(const CanvasPicture& picture, qint64 ptsMs)
{
    if (!outputContext || !videoCodecContext || !videoFrame)
        return false;
    const bool stopped = timeline.stopped.load();
    bool beyondStop = false;
    // After a stop the recording length is the limit: with 1000 ms elapsed, a picture at 999 ms is
    // still taken and one at 1000 ms is refused. The start flag and the elapsed time are read
    // under one lock so that they belong together.
    if (stopped) {
        QMutexLocker lock(&timeline.mutex);
        beyondStop = !timeline.started || ptsMs >= timeline.elapsedMsLocked();
    }
    if (picture.isNull() || ptsMs < 0 || ptsMs <= lastSubmittedPtsMs || beyondStop) {
        qWarning() << "Rejecting invalid recorder video frame"
                   << "pts ms" << ptsMs << "previous pts ms" << lastSubmittedPtsMs << "null image" << picture.isNull();
        return false;
    }
    if (picture.width() != canvasWidth || picture.height() != canvasHeight) {
        qWarning() << "Skipping frame with unexpected size" << QSize(picture.width(), picture.height());
        return false;
    }
    // A picture in the encoder's format goes to it as it is (another reference
    // to its pixels); a bgra one is converted into the reused frame.
    AVFrame* sent = nullptr;
    if (picture.format() == videoCodecContext->pix_fmt) {
        // The clone shares the pixels but has its own timestamp field, so setting `pts` below
        // leaves the queued picture's frame unchanged.
        sent = av_frame_clone(picture.frame());
        if (!sent) {
            qCritical() << "Unable to allocate FFmpeg video frame.";
            return false;
        }
    } else {
        // The encoder may still hold a reference to the buffer of the previous picture. This gives
        // the frame a fresh buffer in that case, so converting does not overwrite pixels that are
        // still being encoded.
        int result = av_frame_make_writable(videoFrame);
        if (result < 0) {
            qCritical().noquote() << "FFmpeg frame is not writable:" << avErrorString(result);
            return false;
        }
        if (!pixelConverter || picture.format() != AV_PIX_FMT_BGRA) {
            qCritical() << "FFmpeg pixel conversion context is unavailable.";
            return false;
        }
        const AVFrame* source = picture.frame();
        sws_scale(pixelConverter, source->data, source->linesize, 0, canvasHeight, videoFrame->data,
                  videoFrame->linesize);
        sent = videoFrame;
    }
    sent->pts = ptsMs;
    const int result = avcodec_send_frame(videoCodecContext, sent);
    // avcodec_send_frame keeps its own reference, so the clone can go at once, on failure too.
    // `videoFrame` stays for the next picture.
    if (sent != videoFrame)
        av_frame_free(&sent);
    if (result < 0) {
        qCritical().noquote() << "Unable to send FFmpeg video frame:" << avErrorString(result) << "encoder"
                              << videoEncoderName << "pts ms" << ptsMs << "previous submitted pts ms"
                              << lastSubmittedPtsMs << "stop requested" << stopped;
        return false;
    }
    // Moved on only once the encoder has accepted the frame, so a failed send does not use up its
    // time.
    lastSubmittedPtsMs = ptsMs;
    return receiveVideoPackets(false);
}

// Routes the encoder's packets to writeVideoPacket. `draining` changes only the text of the error
// message.
bool GstRecorder::receiveVideoPackets(bool draining)
{
    return receiveEncodedPackets(
        videoCodecContext, videoStream,
        av_rescale_q(DefaultPacketDurationMs, MillisecondTimeBase, videoStream->time_base), QtCriticalMsg,
        draining ? "Unable to receive flushed FFmpeg packet:" : "Unable to receive FFmpeg packet:",
        [this](AVPacket* packet) { return writeVideoPacket(packet); });
}

// Keeps each packet until its successor arrives, then writes it with the distance between them as
// its duration. With packets at 0, 40 and 100 ms, the first is written when the second comes,
// lasting 40 ms, and the second when the third comes, lasting 60 ms. The third stays held for
// writeLastVideoPacket.
bool GstRecorder::writeVideoPacket(AVPacket* packet)
{
    const auto refuse = [packet] {
        if (packet)
            qWarning() << "Unable to buffer/write recorder video packet"
                       << "pts" << packet->pts << "dts" << packet->dts;
        else
            qWarning() << "Unable to buffer/write recorder video packet";
        return false;
    };
    if (!packet || videoPacketsClosed || packet->dts == AV_NOPTS_VALUE || packet->pts == AV_NOPTS_VALUE)
        return refuse();
    int64_t gap = 0;
    // Decoding times must rise strictly, or the held packet would get a zero or negative duration.
    // The checked subtraction also refuses a distance that does not fit in 64 bits.
    if (heldVideoPacket &&
        (packet->dts <= heldVideoPacketDts || __builtin_sub_overflow(packet->dts, heldVideoPacketDts, &gap)))
        return refuse();
    // The caller empties its packet after this call, so the held one needs a reference of its own.
    // It is taken before anything is written, so running out of memory here leaves the held packet
    // in place.
    AVPacket* reference = av_packet_alloc();
    if (!reference || av_packet_ref(reference, packet) < 0) {
        av_packet_free(&reference);
        return refuse();
    }
    if (!heldVideoPacket) {
        heldVideoPacket = reference;
        heldVideoPacketDts = reference->dts;
        return true;
    }
    heldVideoPacket->duration = gap;
    const bool written = writePacket(heldVideoPacket, videoStream);
    // The muxer has taken over the data of a packet handed to it, which leaves an empty shell to
    // free; a packet dropped at the stop is freed with its data.
    av_packet_free(&heldVideoPacket);
    // The new packet becomes the held one even when the write failed, so a packet already handed
    // over is never written twice.
    heldVideoPacket = reference;
    heldVideoPacketDts = reference->dts;
    if (!written)
        return refuse();
    return true;
}

// Hands one packet to the muxer, with timestamps already in the stream's time base. Once the
// recording has stopped, it also cuts the packet at the recording's end. A packet dropped for that
// reason counts as success, so callers do not take the end of the recording for an error.
bool GstRecorder::writePacket(AVPacket* packet, AVStream* stream)
{
    if (timeline.stopped.load()) {
        // Rounding down keeps the limit from lying past the recorded time when the time base
        // cannot express it exactly.
        const int64_t cutoff =
            av_rescale_q_rnd(timeline.elapsedMs(), MillisecondTimeBase, stream->time_base, AV_ROUND_DOWN);
        const int64_t timestamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (timestamp == AV_NOPTS_VALUE) {
            qWarning() << "Rejecting recorder packet without a timestamp"
                       << "stream" << stream->index;
            return false;
        }
        if (timestamp >= cutoff) {
            packet->duration = 0;
            return true;
        }
        // With a limit of 1000 ms, a packet at 980 ms lasting 41 ms is shortened to 20 ms. The
        // limit is beyond the timestamp here, so only a packet that came without a duration is
        // dropped by the next check.
        packet->duration = std::min<int64_t>(packet->duration, cutoff - timestamp);
        if (packet->duration <= 0)
            return true;
    }
    const int result = av_interleaved_write_frame(outputContext, packet);
    int ioError = 0;
    // The muxer writes into a buffer, so a full disk may not show in its result. Flushing after
    // each packet pushes the buffered bytes out and brings such an error up in `pb->error`.
    if (outputContext->pb) {
        avio_flush(outputContext->pb);
        ioError = outputContext->pb->error;
    }
    if (result < 0 || ioError < 0) {
        qCritical().noquote() << "Unable to write recorder packet"
                              << "stream" << stream->index << "error" << avErrorString(result < 0 ? result : ioError);
        return false;
    }
    return true;
}

// A null frame tells the encoder that no more input follows, after which it gives up the packets
// it still has. AVERROR_EOF means it was already told, which is fine. The final packet is still
// held afterwards, so writeLastVideoPacket has to come next.
bool GstRecorder::drainEncoder()
{
    if (!videoCodecContext || !outputContext)
        return true;
    const int result = avcodec_send_frame(videoCodecContext, nullptr);
    if (result < 0 && result != AVERROR_EOF) {
        qCritical().noquote() << "Unable to flush FFmpeg encoder:" << avErrorString(result);
        return false;
    }
    return receiveVideoPackets(true);
}

// Writes the held packet with a duration that reaches the end of the recording: for 1000 ms and a
// packet at 960 ms, that is 40 ms. It belongs after drainEncoder, since later packets are refused,
// and before closeOutput, which discards a packet still held. A second call does nothing and
// returns true.
bool GstRecorder::writeLastVideoPacket(qint64 recordingDurationMs)
{
    if (videoPacketsClosed)
        return true;
    videoPacketsClosed = true;
    if (!heldVideoPacket)
        return true;
    bool written = true;
    const int64_t end =
        videoStream ? av_rescale_q_rnd(recordingDurationMs, MillisecondTimeBase, videoStream->time_base, AV_ROUND_DOWN)
                    : AV_NOPTS_VALUE;
    int64_t length = 0;
    // A missing stream or an overflowing difference is a failure. A packet that starts at or after
    // the end is left out without being one.
    if (end == AV_NOPTS_VALUE || __builtin_sub_overflow(end, heldVideoPacket->pts, &length)) {
        written = false;
    } else if (length > 0) {
        heldVideoPacket->duration = length;
        written = writePacket(heldVideoPacket, videoStream);
    }
    lastVideoPacketWritten = written;
    av_packet_free(&heldVideoPacket);
    return written;
}

// Finishes the file and releases everything, going on after an error so that nothing stays
// allocated; the result only records that one occurred. The pointers are null afterwards and the
// free functions used accept null, so members that were never set do no harm.
bool GstRecorder::closeOutput()
{
    // Comes first, before the container that audio packets would go to is finished and freed.
    stopAudioCapture();
    sws_freeContext(pixelConverter);
    pixelConverter = nullptr;
    sws_freeContext(pictureScaler);
    pictureScaler = nullptr;
    bool ok = true;
    if (outputContext) {
        if (headerWritten) {
            // Also writes out packets the muxer still keeps for interleaving, so the file must
            // stay open until this returns.
            const int result = av_write_trailer(outputContext);
            if (result < 0) {
                qWarning().noquote() << "Unable to write FFmpeg output trailer:" << avErrorString(result);
                ok = false;
            }
        }
        if (!(outputContext->oformat->flags & AVFMT_NOFILE) && outputContext->pb) {
            // Closing flushes the last buffered bytes, so a write error can still appear here.
            const int result = avio_closep(&outputContext->pb);
            if (result < 0) {
                qWarning().noquote() << "Unable to close FFmpeg output:" << avErrorString(result);
                ok = false;
            }
        }
    }
    av_frame_free(&videoFrame);
    queuePictures.reset();
    avcodec_free_context(&videoCodecContext);
    av_packet_free(&heldVideoPacket);
    avformat_free_context(outputContext);
    outputContext = nullptr;
    // The stream belonged to the container and was freed with it, so only the pointer is cleared.
    videoStream = nullptr;
    releaseAudioCapture();
    headerWritten = false;
    audioActive = false;
    return ok;
}
