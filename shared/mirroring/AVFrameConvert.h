/*
 * Holds the settings and the swscale context of a picture converter; the context pointer doubles
 * as the initialised flag that init, isInit and convert test.
 */
#pragma once

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

struct SwsContext;

// Converts a picture between pixel formats and sizes with libswscale. The
// user releases the context with deInit.
class AVFrameConvert
{
public:
    void setSrcFrameInfo(int srcWidth, int srcHeight, AVPixelFormat srcFormat);
    void getSrcFrameInfo(int& srcWidth, int& srcHeight, AVPixelFormat& srcFormat) const;
    void setDstFrameInfo(int dstWidth, int dstHeight, AVPixelFormat dstFormat);
    void getDstFrameInfo(int& dstWidth, int& dstHeight, AVPixelFormat& dstFormat) const;

    bool init();
    bool isInit() const { return m_convertCtx != nullptr; }
    void deInit();
    bool convert(const AVFrame* srcFrame, AVFrame* dstFrame);

private:
    // With these defaults init fails and returns false: swscale builds no context for a size of 0
    // or for AV_PIX_FMT_NONE.
    int m_srcWidth = 0;
    int m_srcHeight = 0;
    AVPixelFormat m_srcFormat = AV_PIX_FMT_NONE;
    int m_dstWidth = 0;
    int m_dstHeight = 0;
    AVPixelFormat m_dstFormat = AV_PIX_FMT_NONE;
    SwsContext* m_convertCtx = nullptr;
};
