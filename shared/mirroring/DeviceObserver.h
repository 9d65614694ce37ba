/*
 * Defines the callback interface between a device session and the objects that watch or serve it.
 * Some calls bring pictures and state out, such as frames and the frame rate; others carry user
 * input and device commands to whichever observer handles them. Since the defaults are empty, an
 * observer overrides only what concerns it, and a call that no observer overrides has no effect.
 */
#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace mirror {

// What a device session tells the objects registered with it; every operation
// does nothing unless overridden. Frame planes are valid only during onFrame.
class DeviceObserver
{
public:
    // Virtual, so an observer can be deleted through a pointer to this class.
    virtual ~DeviceObserver() = default;

    // Each plane has its own line size, the step from one row to the next, which may be larger
    // than the row's visible part. Walk rows by it, not by the width, and copy whatever is needed
    // after the call returns.
    virtual void onFrame(int width, int height, uint8_t* dataY, uint8_t* dataU, uint8_t* dataV, int linesizeY,
                         int linesizeU, int linesizeV)
    {
        Q_UNUSED(width)
        Q_UNUSED(height)
        Q_UNUSED(dataY)
        Q_UNUSED(dataU)
        Q_UNUSED(dataV)
        Q_UNUSED(linesizeY)
        Q_UNUSED(linesizeU)
        Q_UNUSED(linesizeV)
    }
    virtual void updateFPS(unsigned int fps) { Q_UNUSED(fps) }
    virtual void grabCursor(bool grab) { Q_UNUSED(grab) }

    // The event's position is in the units of showSize, the picture on the screen; frameSize is
    // needed to scale it to the device's frame.
    virtual void mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize)
    {
        Q_UNUSED(from)
        Q_UNUSED(frameSize)
        Q_UNUSED(showSize)
    }
    virtual void wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize)
    {
        Q_UNUSED(from)
        Q_UNUSED(frameSize)
        Q_UNUSED(showSize)
    }
    virtual void keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize)
    {
        Q_UNUSED(from)
        Q_UNUSED(frameSize)
        Q_UNUSED(showSize)
    }

    virtual void postGoBack() {}
    virtual void postGoHome() {}
    virtual void postGoMenu() {}
    virtual void postAppSwitch() {}
    virtual void postPower() {}
    virtual void postVolumeUp() {}
    virtual void postVolumeDown() {}
    virtual void postCopy() {}
    virtual void postCut() {}
    virtual void setDisplayPower(bool on) { Q_UNUSED(on) }
    virtual void expandNotificationPanel() {}
    virtual void collapsePanel() {}
    virtual void postBackOrScreenOn(bool down) { Q_UNUSED(down) }
    // Passed by non-const reference, so an override can change the caller's string.
    virtual void postTextInput(QString& text) { Q_UNUSED(text) }
    virtual void requestDeviceClipboard() {}
    virtual void setDeviceClipboard(bool pause) { Q_UNUSED(pause) }
    virtual void clipboardPaste() {}
    virtual void pushFileRequest(const QString& file, const QString& devicePath)
    {
        Q_UNUSED(file)
        Q_UNUSED(devicePath)
    }
    virtual void installApkRequest(const QString& apkFile) { Q_UNUSED(apkFile) }
    virtual void screenshot(const QString& path) { Q_UNUSED(path) }
    virtual void showTouch(bool show) { Q_UNUSED(show) }
};

} // namespace mirror
