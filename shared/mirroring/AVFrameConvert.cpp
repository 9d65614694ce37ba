/*
 * Scales and converts pictures through one swscale context. The source and destination size and
 * format are stored first, init builds the context from them, convert runs it on frames and deInit
 * frees it. Values set while a context exists reach it only after deInit and another init.
 */
#include "shared/mirroring/AVFrameConvert.h"

#include <QDebug>

extern "C" {
#include <libswscale/swscale.h>
}

void AVFrameConvert::setSrcFrameInfo(int srcWidth, int srcHeight, AVPixelFormat srcFormat)
{
    m_srcWidth = srcWidth;
    m_srcHeight = srcHeight;
    m_srcFormat = srcFormat;
    qDebug().nospace() << "Convert::src frame info " << srcWidth << "x" << srcHeight;
}

void AVFrameConvert::getSrcFrameInfo(int& srcWidth, int& srcHeight, AVPixelFormat& srcFormat) const
{
    srcWidth = m_srcWidth;
    srcHeight = m_srcHeight;
    srcFormat = m_srcFormat;
}

void AVFrameConvert::setDstFrameInfo(int dstWidth, int dstHeight, AVPixelFormat dstFormat)
{
    m_dstWidth = dstWidth;
    m_dstHeight = dstHeight;
    m_dstFormat = dstFormat;
}

void AVFrameConvert::getDstFrameInfo(int& dstWidth, int& dstHeight, AVPixelFormat& dstFormat) const
{
    dstWidth = m_dstWidth;
    dstHeight = m_dstHeight;
    dstFormat = m_dstFormat;
}

bool AVFrameConvert::init()
{
    // An existing context is kept, so a repeated init neither leaks nor replaces it.
    if (m_convertCtx)
        return true;
    m_convertCtx = sws_getContext(m_srcWidth, m_srcHeight, m_srcFormat, m_dstWidth, m_dstHeight, m_dstFormat,
                                  SWS_BICUBIC, nullptr, nullptr, nullptr);
    return m_convertCtx != nullptr;
}

void AVFrameConvert::deInit()
{
    if (m_convertCtx) {
        sws_freeContext(m_convertCtx);
        m_convertCtx = nullptr;
    }
}

bool AVFrameConvert::convert(const AVFrame* srcFrame, AVFrame* dstFrame)
{
    if (!m_convertCtx || !srcFrame || !dstFrame)
        return false;
    // The slice runs from row 0 over the stored source height, so srcFrame must have the size and
    // format the context was built for, and dstFrame must already own planes large enough for the
    // output.
    const int height =
        sws_scale(m_convertCtx, srcFrame->data, srcFrame->linesize, 0, m_srcHeight, dstFrame->data, dstFrame->linesize);
    return height != 0;
}
