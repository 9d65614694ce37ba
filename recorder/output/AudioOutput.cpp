// The recording's sound. Not recorded yet: openAudioOutput adds no audio stream,
// so there is no audio capture, and the passes, the drain and the stop of the
// capture have nothing to do. The recording loop and the output already call
// these hooks where sound takes its place (after the video stream exists and
// before the file is opened; between frames; at the stop, before the video
// drain; when the output closes).

#include "recorder/session/GstRecorder.h"

bool GstRecorder::openAudioOutput()
{
    return false;
}

bool GstRecorder::audioCapturePrepared() const
{
    return false;
}

bool GstRecorder::startAudioCapture()
{
    return false;
}

void GstRecorder::releaseAudioCapture()
{
    audioActive = false;
}

bool GstRecorder::encodePendingAudio()
{
    return true;
}

bool GstRecorder::drainAudioEncoder()
{
    return true;
}

void GstRecorder::stopAudioCapture()
{
    audioActive = false;
}
