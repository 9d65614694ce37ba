// The recording's sound: the audio capture, an encoder, a resampler to its
// format and a FIFO of whole encoder frames. The audio stream's timestamps are
// sample counts, so the sound is kept in step with the video by controlling
// how many samples reach the encoder by each moment of the recording timeline:
// captured chunks are placed at the timeline's time less the capture latency,
// silence fills gaps, and sound that would run ahead is dropped. Sound is
// optional: when it cannot be set up the recording goes on without it.

#include "core/records/RecordTexts.h"
#include "recorder/output/FfmpegSupport.h"
#include "recorder/session/GstRecorder.h"
#include "recorder/sound/RecorderAudioCapture.h"

#include <QDebug>

#include <algorithm>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

// Builds the sound track of a recording, feeds it while the recording runs and drains it at the
// end. encodePendingAudio resamples the captured chunks, trims or pads them against the timeline
// and collects them in the FIFO; whole frames go on through encodeAudioSamples and
// receiveAudioPackets to the container. The write position is audioSamplesSent plus the FIFO's
// fill, in encoder samples, and placement, padding and trimming are all measured against that sum.
// drainAudioEncoder has to run before releaseAudioCapture, which frees the encoder and the FIFO.
// Without sound the pointers stay null and the feeding and draining methods report success.
constexpr qint64 ChunkLeadMs = 250;
// How far captured sound may arrive early or late against the timeline and
// still continue the sound already queued: the recorder delivers in fragments
// and each pass reads at the frame loop's pace, so the placement of a chunk
// jitters by some tens of milliseconds.
constexpr qint64 DeliveryJitterMs = 80;
// The step size for encoders that report a frame size of 0, meaning they set no fixed one.
constexpr int DefaultAudioFrameSize = 1024;
constexpr AVRational AudioMillisecondTimeBase{1, 1000};
// Both lists are in order of preference. libopus stands last, so it is reached when none of the
// others is built into FFmpeg.
const char* const Mp4AudioEncoders[] = {"aac", "libmp3lame", "mp3"};
const char* const OtherAudioEncoders[] = {"aac", "libmp3lame", "mp3", "libopus"};
const AVSampleFormat PreferredSampleFormats[] = {AV_SAMPLE_FMT_FLTP, AV_SAMPLE_FMT_S16, AV_SAMPLE_FMT_FLT,
                                                 AV_SAMPLE_FMT_S16P};

AVSampleFormat chooseSampleFormat(const AVCodec* codec)
{
    // A codec without a list does not say what it takes; planar float is the assumption then.
    if (!codec->sample_fmts || codec->sample_fmts[0] == AV_SAMPLE_FMT_NONE)
        return AV_SAMPLE_FMT_FLTP;
    // The outer loop runs over our preferences, so our order decides and not the codec's: a codec
    // listing S16P before FLTP still gets FLTP.
    for (AVSampleFormat wanted : PreferredSampleFormats) {
        for (const AVSampleFormat* format = codec->sample_fmts; *format != AV_SAMPLE_FMT_NONE; ++format) {
            if (*format == wanted)
                return wanted;
        }
    }
    return codec->sample_fmts[0];
}

// Keeps the capture's rate when the encoder takes it. Otherwise 48000 is chosen if listed, else
// the first entry: 44100 against a list of 24000 and 48000 becomes 48000. A codec without a list
// is given the rate as it is.
int chooseSampleRate(const AVCodec* codec, int rate)
{
    if (!codec->supported_samplerates || codec->supported_samplerates[0] == 0)
        return rate;
    bool has48000 = false;
    for (const int* listed = codec->supported_samplerates; *listed != 0; ++listed) {
        if (*listed == rate)
            return rate;
        has48000 = has48000 || *listed == 48000;
    }
    return has48000 ? 48000 : codec->supported_samplerates[0];
}

// Used for the log, where 0 tells that the capture delivered silence. Samples are put together
// from bytes, low byte first, which needs neither alignment nor a particular host byte order: 0x34
// 0x12 is 4660. An odd last byte is ignored. -32768 counts as 32767, to stay within the positive
// 16-bit range.
qint32 peakOf(const QByteArray& pcm)
{
    qint32 peak = 0;
    const qsizetype samples = pcm.size() / 2;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pcm.constData());
    for (qsizetype i = 0; i < samples; ++i) {
        const qint16 value = qint16(quint16(bytes[2 * i]) | quint16(bytes[2 * i + 1]) << 8);
        peak = std::max<qint32>(peak, value == std::numeric_limits<qint16>::min() ? 32767 : std::abs(value));
    }
    return peak;
}

} // namespace

// Returning false does not end the recording: it goes on without sound, and soundMissing holds the
// reason. On success soundMissing is null. outputContext has to exist already, since the
// container's name and flags decide the encoder and its setup. Encoder, resampler and FIFO stay in
// locals until all steps have succeeded, so each failure below frees what was made so far, and the
// capture with it.
bool GstRecorder::openAudioOutput()
{
    // Every way out short of a working encoder leaves a recording without sound.
    soundMissing = RecordingSoundText::NotEncoded;
    if (!target.mode.isEmpty() && (!target.valid() || !ScreenCapture::Native::available(target)))
        return false;
    QString audioDevice;
    // Without a mode the configured device is used; the screen and region modes name no device;
    // the other modes ask for the sound of the target's process.
    if (target.mode.isEmpty())
        audioDevice = audioTarget.trimmed();
    else if (target.mode != QLatin1String("screen") && target.mode != QLatin1String("region"))
        audioDevice = QString::fromLatin1(SoundServer::AppPidPrefix) + QString::number(target.processId);
    // The old capture is destroyed before the new one is constructed; the assignment alone would
    // have both alive for a moment.
    audioCapture.reset();
    audioCapture = std::make_unique<RecorderAudioCapture>(audioDevice);
    if (!audioCapture->available()) {
        soundMissing =
            audioCapture->unavailableReason() ? audioCapture->unavailableReason() : RecordingSoundText::NotStarted;
        // The one warning of the missing sound, with why; its steps are told at Info.
        qWarning().noquote() << "Continuing video recording without audio. Reason:" << soundMissing;
        audioCapture.reset();
        return false;
    }
    const QByteArray container(outputContext->oformat->name);
    const bool mp4 = container.toLower().contains("mp4");
    const AVCodec* codec = nullptr;
    // Stops at the first name FFmpeg knows. After a full run without a match codec is null again,
    // from the last lookup.
    const auto pick = [&codec](const auto& names) {
        for (const char* name : names) {
            codec = avcodec_find_encoder_by_name(name);
            if (codec)
                return;
        }
    };
    if (mp4)
        pick(Mp4AudioEncoders);
    else
        pick(OtherAudioEncoders);
    if (!codec) {
        qWarning().noquote() << "No FFmpeg audio encoder is available for" << container
                             << "; continuing without audio.";
        audioCapture.reset();
        return false;
    }
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) {
        qWarning() << "Unable to allocate FFmpeg audio codec context; continuing without audio.";
        audioCapture.reset();
        return false;
    }
    const bool opus = QByteArray(codec->name) == "libopus";
    // Opus is asked for 48000 whatever the capture delivers; the resampler bridges the difference.
    context->sample_rate = chooseSampleRate(codec, opus ? 48000 : audioCapture->sampleRate());
    // The encoder gets one or two channels. A capture with six is mixed down to two by the
    // resampler, whose input layout below keeps the full count.
    av_channel_layout_default(&context->ch_layout, std::clamp(audioCapture->channels(), 1, 2));
    context->sample_fmt = chooseSampleFormat(codec);
    // One tick is one sample, so sample counts serve directly as timestamps.
    context->time_base = AVRational{1, context->sample_rate};
    context->bit_rate = opus ? 96000 : 128000;
    // Some containers keep the codec's setup data in their own header rather than in the packets;
    // the flag must be set before the encoder is opened.
    if (outputContext->oformat->flags & AVFMT_GLOBALHEADER)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (opus)
        av_dict_set(&options, "application", "audio", 0);
    // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed on success
    // and on failure alike.
    int result = avcodec_open2(context, codec, &options);
    av_dict_free(&options);
    if (result < 0) {
        qWarning().noquote() << "Unable to open FFmpeg audio encoder" << codec->name << ":" << avErrorString(result)
                             << "- continuing without audio.";
        avcodec_free_context(&context);
        audioCapture.reset();
        return false;
    }
    AVChannelLayout inputLayout{};
    av_channel_layout_default(&inputLayout, audioCapture->channels());
    SwrContext* resampler = nullptr;
    // The input format is interleaved 16-bit, which is how encodePendingAudio hands the chunks
    // over, in a single input plane.
    result = swr_alloc_set_opts2(&resampler, &context->ch_layout, context->sample_fmt, context->sample_rate,
                                 &inputLayout, AV_SAMPLE_FMT_S16, audioCapture->sampleRate(), 0, nullptr);
    av_channel_layout_uninit(&inputLayout);
    if (result < 0 || !resampler) {
        qWarning().noquote() << "Unable to allocate FFmpeg audio resampler:" << avErrorString(result)
                             << "- continuing without audio.";
        swr_free(&resampler);
        avcodec_free_context(&context);
        audioCapture.reset();
        return false;
    }
    result = swr_init(resampler);
    if (result < 0) {
        qWarning().noquote() << "Unable to initialize FFmpeg audio resampler:" << avErrorString(result)
                             << "- continuing without audio.";
        swr_free(&resampler);
        avcodec_free_context(&context);
        audioCapture.reset();
        return false;
    }
    const int frameSize = context->frame_size > 0 ? context->frame_size : DefaultAudioFrameSize;
    // Room for four encoder frames to start with, 4096 samples at a frame size of 1024. Writers
    // enlarge it before they write, so this is no upper limit.
    AVAudioFifo* fifo =
        av_audio_fifo_alloc(context->sample_fmt, context->ch_layout.nb_channels, std::max(4 * frameSize, 1024));
    if (!fifo) {
        qWarning() << "Unable to allocate FFmpeg audio FIFO; continuing without audio.";
        swr_free(&resampler);
        avcodec_free_context(&context);
        audioCapture.reset();
        return false;
    }
    // The parameters are copied before the stream joins the container, so that
    // a failed copy leaves a file with video only rather than a stream without
    // parameters that makes the header fail.
    const AddedStream added = addStreamWithParameters(outputContext, context);
    if (!added.stream) {
        // Tells the two failures apart: the parameters were copied but no stream came about, or
        // the copy itself failed.
        if (added.parametersCopied)
            qWarning() << "Unable to create FFmpeg audio stream; continuing without audio.";
        else
            qCritical().noquote() << "Unable to copy FFmpeg audio codec parameters:" << avErrorString(added.error);
        av_audio_fifo_free(fifo);
        swr_free(&resampler);
        avcodec_free_context(&context);
        audioCapture.reset();
        return false;
    }
    // From here the members own the objects and releaseAudioCapture frees them, except the stream,
    // which belongs to the output context.
    audioStream = added.stream;
    audioCodecContext = context;
    audioResampler = resampler;
    audioFifo = fifo;
    audioEncoderName = QString::fromLatin1(codec->name);
    soundMissing = nullptr;
    qDebug() << "FFmpeg recorder using audio encoder" << audioEncoderName << "sample rate" << context->sample_rate
             << "channels" << context->ch_layout.nb_channels << "sample format"
             << av_get_sample_fmt_name(context->sample_fmt);
    return true;
}

// True when a capture is available and an encoder was opened for it.
bool GstRecorder::audioCapturePrepared() const
{
    return audioCapture && audioCapture->available() && audioCodecContext;
}

// Leaves audioActive alone; encodePendingAudio does nothing until that is set.
bool GstRecorder::startAudioCapture()
{
    return audioCapture && audioCapture->start();
}

// Can be called without sound or twice, since the FFmpeg functions used here accept null.
// av_audio_fifo_free does not clear the pointer, unlike the other two, so that is done by hand.
// The stream is just forgotten, as the output context owns it. Resetting the sample count makes
// the next recording's timestamps start at 0.
void GstRecorder::releaseAudioCapture()
{
    audioCapture.reset();
    av_audio_fifo_free(audioFifo);
    audioFifo = nullptr;
    swr_free(&audioResampler);
    avcodec_free_context(&audioCodecContext);
    audioStream = nullptr;
    audioEncoderName.clear();
    pcmLogged = false;
    compensationLogged = false;
    audioSamplesSent = 0;
    audioActive = false;
}

// Adds silence until the track reaches targetMs, but not beyond the time elapsed so far. At 48000
// Hz with a target of 1000 ms, 40000 samples sent and 5000 in the FIFO, 48000 - 45000 = 3000 are
// added. True also means that there was nothing to do; false is a failure.
bool GstRecorder::padAudioToElapsedClock(qint64 targetMs)
{
    qint64 elapsed = 0;
    {
        QMutexLocker lock(&timeline.mutex);
        if (!timeline.started)
            return true;
        elapsed = timeline.elapsedMsLocked();
    }
    const qint64 until = std::min(targetMs, elapsed);
    if (!audioCodecContext || !audioFifo || until <= 0)
        return true;
    const qint64 missing = av_rescale_q(until, AudioMillisecondTimeBase, audioCodecContext->time_base) -
                           (audioSamplesSent + av_audio_fifo_size(audioFifo));
    if (missing <= 0)
        return true;
    // The FIFO functions count in int; at 48000 Hz that limit is a gap of more than twelve hours.
    if (missing > std::numeric_limits<qint32>::max()) {
        qWarning() << "Audio clock gap is too large to pad:" << missing;
        return false;
    }
    return padAudioFifoWithSilence(qint32(missing));
}

bool GstRecorder::padAudioFifoWithSilence(qint32 samples)
{
    if (!audioCodecContext || !audioFifo || samples <= 0)
        return true;
    const int channels = audioCodecContext->ch_layout.nb_channels;
    uint8_t** buffer = nullptr;
    int result =
        av_samples_alloc_array_and_samples(&buffer, nullptr, channels, samples, audioCodecContext->sample_fmt, 0);
    if (result < 0) {
        qWarning().noquote() << "Unable to allocate silence audio samples:" << avErrorString(result);
        return false;
    }
    result = av_samples_set_silence(buffer, 0, samples, channels, audioCodecContext->sample_fmt);
    // The size passed is the new total, not the increase. Growing first lets the write below take
    // all samples.
    if (result >= 0)
        result = av_audio_fifo_realloc(audioFifo, av_audio_fifo_size(audioFifo) + samples);
    if (result >= 0 && av_audio_fifo_write(audioFifo, reinterpret_cast<void**>(buffer), samples) < samples)
        result = AVERROR_EXTERNAL;
    // All planes share one allocation that starts at buffer[0]; the array of plane pointers is a
    // second one. They have to be freed in this order.
    av_freep(&buffer[0]);
    av_freep(&buffer);
    if (result < 0) {
        qWarning().noquote() << "Unable to pad audio FIFO with silence:" << avErrorString(result);
        return false;
    }
    return true;
}

// One pass of the recording loop over the sound captured since the last one. False stands for a
// real failure; without sound, or after the stop, the pass succeeds without doing anything.
bool GstRecorder::encodePendingAudio()
{
    if (timeline.stopped.load() || !audioActive || !audioCapture || !audioCodecContext || !audioResampler || !audioFifo)
        return true;
    const qint64 latency =
        RecorderAudio::captureLatencyMs(qEnvironmentVariable(RecorderAudio::CaptureLatencyEnvironment));
    const QList<RecorderAudioCapture::Chunk> chunks = audioCapture->readAvailable();
    // The stop may have come during the read. The chunks just read are then dropped, and
    // drainAudioEncoder fills the track up to the cut-off with silence.
    if (timeline.stopped.load())
        return true;
    const int captureRate = audioCapture->sampleRate();
    const AVRational captureTimeBase{1, captureRate};
    bool started = false;
    qint64 elapsed = 0;
    {
        QMutexLocker lock(&timeline.mutex);
        started = timeline.started;
        elapsed = timeline.elapsedMsLocked();
    }
    // Places the whole batch: its end lies at the current time less the latency, its start one
    // batch length earlier. With 5000 ms elapsed, a latency of 100 and two chunks of 20 ms, the
    // clock is 4900 and the first chunk starts at 4860. Neither value goes below 0.
    qint64 start = 0;
    if (started && !chunks.isEmpty()) {
        qint64 chunkMs = 0;
        for (const RecorderAudioCapture::Chunk& chunk : chunks)
            chunkMs += av_rescale_q(chunk.frames, captureTimeBase, AudioMillisecondTimeBase);
        const qint64 clock = std::max<qint64>(0, elapsed - latency);
        start = std::max<qint64>(0, clock - chunkMs);
        if (!compensationLogged) {
            compensationLogged = true;
            qDebug() << "Unix audio timestamp compensation" << latency << "ms"
                     << "chunk duration" << chunkMs << "ms"
                     << "audio clock" << clock << "ms";
        }
    }
    const int channels = audioCodecContext->ch_layout.nb_channels;
    const AVSampleFormat format = audioCodecContext->sample_fmt;
    const int encoderRate = audioCodecContext->sample_rate;
    for (const RecorderAudioCapture::Chunk& chunk : chunks) {
        if (timeline.stopped.load())
            break;
        if (chunk.frames <= 0 || chunk.data.isEmpty())
            continue;
        if (!pcmLogged) {
            pcmLogged = true;
            qDebug() << "Unix audio capture received PCM" << chunk.data.size() << "bytes" << chunk.frames << "frames"
                     << "peak" << peakOf(chunk.data);
        }
        // Room for what the resampler still holds plus this chunk, rounded up: 480 frames from
        // 44100 to 48000 Hz need 523 samples on top of the delay. Too small a buffer would leave
        // samples behind in the resampler.
        const qint64 capacity = av_rescale_rnd(swr_get_delay(audioResampler, captureRate) + chunk.frames, encoderRate,
                                               captureRate, AV_ROUND_UP);
        if (capacity <= 0 || capacity > std::numeric_limits<int>::max())
            continue;
        uint8_t** converted = nullptr;
        int result = av_samples_alloc_array_and_samples(&converted, nullptr, channels, int(capacity), format, 0);
        if (result < 0) {
            qWarning().noquote() << "Unable to allocate converted audio samples:" << avErrorString(result);
            return false;
        }
        const auto release = [&converted] {
            av_freep(&converted[0]);
            av_freep(&converted);
        };
        const auto* input = reinterpret_cast<const uint8_t*>(chunk.data.constData());
        const int count = swr_convert(audioResampler, converted, int(capacity), &input, chunk.frames);
        if (count < 0) {
            qWarning().noquote() << "Unable to resample captured audio:" << avErrorString(count);
            release();
            return false;
        }
        qint64 samples = count;
        qint64 skipped = 0;
        // The resampler may keep a short chunk entirely to itself; those samples come out with a
        // later one.
        if (samples == 0) {
            release();
            continue;
        }
        {
            // Read again because the timeline may have started since the top of the pass. Until it
            // has started there is nothing to align with, and samples are queued untrimmed.
            QMutexLocker lock(&timeline.mutex);
            started = timeline.started;
        }
        if (started) {
            const qint64 end = start + av_rescale_q(samples, audioCodecContext->time_base, AudioMillisecondTimeBase);
            // Sound that continues what is queued within the jitter of the
            // recorder's delivery and of this pass is kept whole: silence
            // fills only a real gap, and only a real overlap is cut.
            const qint64 startSample =
                start > 0 ? av_rescale_q(start, AudioMillisecondTimeBase, audioCodecContext->time_base) : 0;
            const qint64 jitter =
                av_rescale_q(DeliveryJitterMs, AudioMillisecondTimeBase, audioCodecContext->time_base);
            // At 48000 Hz the jitter is 3840 samples. For a chunk due at 48000, a track ending at
            // 45000 is simply continued, while one ending at 44000 is first padded with 4000
            // samples of silence. The result is checked further down, once the converted buffer
            // has been released.
            const bool padded = audioSamplesSent + av_audio_fifo_size(audioFifo) < startSample - jitter
                                    ? padAudioToElapsedClock(start)
                                    : true;
            const qint64 queued = audioSamplesSent + av_audio_fifo_size(audioFifo);
            // For the same chunk, a track that already reaches 53000 is beyond 51840, so the chunk
            // loses its first 5000 samples. The cut goes back to the due position, not to the edge
            // of the tolerance. A chunk shorter than the overlap is dropped whole.
            if (queued > startSample + jitter) {
                skipped = std::min(queued - startSample, samples);
                samples -= skipped;
            }
            // The track may run at most ChunkLeadMs past this chunk's end and not past the
            // timeline's present time. What exceeds the limit is cut from the chunk's tail.
            const qint64 limitMs = std::min(end + ChunkLeadMs, timeline.elapsedMs());
            const qint64 limit =
                limitMs > 0 ? av_rescale_q(limitMs, AudioMillisecondTimeBase, audioCodecContext->time_base) : 0;
            const qint64 queuedNow = audioSamplesSent + av_audio_fifo_size(audioFifo);
            if (queuedNow + samples > limit) {
                if (limit - queuedNow <= 0) {
                    release();
                    if (!padded)
                        return false;
                    // The next chunk's place follows from the time this one covers, even when its
                    // samples are dropped; otherwise the rest of the batch would slide forward.
                    start = end;
                    continue;
                }
                samples = limit - queuedNow;
            }
            if (!padded) {
                release();
                return false;
            }
            if (samples <= 0) {
                release();
                start = end;
                continue;
            }
            start = end;
        }
        result = av_audio_fifo_realloc(audioFifo, av_audio_fifo_size(audioFifo) + int(samples));
        if (result < 0) {
            qWarning().noquote() << "Unable to grow FFmpeg audio FIFO:" << avErrorString(result);
            release();
            return false;
        }
        // Skipped samples are passed over by moving the read pointers. Leaving out 100 stereo
        // samples moves each FLTP plane by 400 bytes; interleaved S16 has one plane with both
        // channels, which moves by 100 * 2 * 2 = 400.
        void* planes[AV_NUM_DATA_POINTERS] = {};
        const int bytesPerSample = av_get_bytes_per_sample(format);
        if (av_sample_fmt_is_planar(format)) {
            for (int plane = 0; plane < std::min(channels, 8); ++plane)
                planes[plane] = converted[plane] + skipped * bytesPerSample;
        } else {
            planes[0] = converted[0] + skipped * bytesPerSample * channels;
        }
        const int written = av_audio_fifo_write(audioFifo, planes, int(samples));
        // The FIFO has its own copy by now, so the converted samples can go before the result is
        // checked.
        release();
        if (written < samples) {
            qWarning() << "Unable to write all converted audio samples to FIFO.";
            return false;
        }
    }
    if (timeline.stopped.load())
        return true;
    bool ok = true;
    // Keeps the track moving when the chunks brought less than the time that passed. Stopping
    // DeliveryJitterMs short leaves room for sound still on its way: with 5000 ms elapsed and a
    // latency of 100, silence goes up to 4820. A pass without chunks adds none; the gap is closed
    // by a later pass or by the drain.
    if (started && !chunks.isEmpty())
        ok = padAudioToElapsedClock(std::max<qint64>(0, timeline.elapsedMs() - latency - DeliveryJitterMs));
    const int frameSize = audioCodecContext->frame_size > 0 ? audioCodecContext->frame_size : DefaultAudioFrameSize;
    // A remainder smaller than a frame waits in the FIFO for the next pass. After a stop the rest
    // is left to drainAudioEncoder, which knows the cut-off.
    while (ok && !timeline.stopped.load() && av_audio_fifo_size(audioFifo) >= frameSize)
        ok = encodeAudioSamples(frameSize);
    return ok;
}

// Moves samples from the FIFO through the encoder to the container. The FIFO has to hold at least
// that many, as a short read is an error; the callers check or pad beforehand.
bool GstRecorder::encodeAudioSamples(qint32 samples)
{
    if (!audioCodecContext || !audioStream || !audioFifo || samples <= 0)
        return true;
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return false;
    frame->nb_samples = samples;
    frame->format = audioCodecContext->sample_fmt;
    frame->sample_rate = audioCodecContext->sample_rate;
    int result = av_channel_layout_copy(&frame->ch_layout, &audioCodecContext->ch_layout);
    if (result < 0) {
        qWarning().noquote() << "Unable to copy audio channel layout:" << avErrorString(result);
        av_frame_free(&frame);
        return false;
    }
    result = av_frame_get_buffer(frame, 0);
    if (result < 0) {
        qWarning().noquote() << "Unable to allocate FFmpeg audio frame buffer:" << avErrorString(result);
        av_frame_free(&frame);
        return false;
    }
    if (av_audio_fifo_read(audioFifo, reinterpret_cast<void**>(frame->data), samples) < samples) {
        qWarning() << "Unable to read all requested audio samples from FIFO.";
        av_frame_free(&frame);
        return false;
    }
    // The timestamp is the number of samples sent before this frame: 0, 1024, 2048 and so on. The
    // count is raised before the send, because the samples have left the FIFO either way and the
    // sum of both must not fall back.
    frame->pts = audioSamplesSent;
    audioSamplesSent += samples;
    result = avcodec_send_frame(audioCodecContext, frame);
    // The encoder keeps its own reference to the data, so the frame can be freed whether or not
    // the send worked.
    av_frame_free(&frame);
    if (result < 0) {
        qWarning().noquote() << "Unable to send FFmpeg audio frame:" << avErrorString(result);
        return false;
    }
    return receiveAudioPackets(samples, false);
}

// Hands on the frame's length in the stream's time base, which the container may have set
// differently from the encoder's: 1024 samples at 48000 Hz are 1920 ticks of 1/90000. draining
// changes just the wording of the warning.
bool GstRecorder::receiveAudioPackets(qint32 samples, bool draining)
{
    return receiveEncodedPackets(
        audioCodecContext, audioStream, av_rescale_q(samples, audioCodecContext->time_base, audioStream->time_base),
        QtWarningMsg, draining ? "Unable to receive flushed audio packet:" : "Unable to receive FFmpeg audio packet:",
        [this](AVPacket* packet) { return writePacket(packet, audioStream); });
}

// Encodes what the FIFO still holds, up to the cut-off if the timeline was stopped, and then
// flushes the encoder. Capturing should be over by then: after the flush the encoder takes no more
// frames.
bool GstRecorder::drainAudioEncoder()
{
    if (!audioCodecContext || !audioStream)
        return true;
    const int frameSize = audioCodecContext->frame_size > 0 ? audioCodecContext->frame_size : DefaultAudioFrameSize;
    // Either capability lets the last frame be shorter than the others; without them it has to be
    // filled up.
    const bool shortLastFrame =
        audioCodecContext->codec->capabilities & (AV_CODEC_CAP_VARIABLE_FRAME_SIZE | AV_CODEC_CAP_SMALL_LAST_FRAME);
    // The capture's last moments are still in the recorder's buffer when it
    // stops: silence fills the sound up to the cut-off, so that the sound ends
    // with the picture.
    bool ok = !timeline.stopped.load() || padAudioToElapsedClock(timeline.elapsedMs());
    while (ok && audioFifo && av_audio_fifo_size(audioFifo) > 0) {
        qint64 samples = std::min(av_audio_fifo_size(audioFifo), frameSize);
        if (timeline.stopped.load()) {
            const qint64 cutoffMs = timeline.elapsedMs();
            // The cut-off in samples: 10000 ms at 48000 Hz are 480000. With 479232 sent, 768
            // remain and the last frame is limited to them. Sound beyond the cut-off stays in the
            // FIFO and is not encoded.
            const qint64 limit =
                cutoffMs > 0 ? av_rescale_q(cutoffMs, AudioMillisecondTimeBase, audioCodecContext->time_base) : 0;
            const qint64 remaining = limit - audioSamplesSent;
            if (remaining <= 0)
                break;
            samples = std::min(samples, remaining);
        }
        // An encoder that insists on full frames gets 256 samples of silence added to those 768,
        // so its track ends slightly after the cut-off. The FIFO holds at least the counted
        // samples, so this padding is enough for a full read.
        if (samples < frameSize && !shortLastFrame) {
            if (!padAudioFifoWithSilence(qint32(frameSize - samples))) {
                ok = false;
                break;
            }
            samples = frameSize;
        }
        if (!encodeAudioSamples(qint32(samples))) {
            ok = false;
            break;
        }
    }
    // A null frame asks the encoder to give out what it still holds. This is done even after an
    // error above, so that sound already encoded reaches the file. AVERROR_EOF means the encoder
    // was flushed before and is no failure.
    const int result = avcodec_send_frame(audioCodecContext, nullptr);
    if (result < 0 && result != AVERROR_EOF) {
        qWarning().noquote() << "Unable to flush FFmpeg audio encoder:" << avErrorString(result);
        return false;
    }
    // The call stands before ok so that the packets are fetched even when ok is already false.
    return receiveAudioPackets(DefaultAudioFrameSize, true) && ok;
}

// Ends the capturing but keeps encoder, resampler and FIFO, which drainAudioEncoder still needs.
// With audioActive cleared, encodePendingAudio has no further effect.
void GstRecorder::stopAudioCapture()
{
    if (audioCapture)
        audioCapture->stop();
    audioActive = false;
}
