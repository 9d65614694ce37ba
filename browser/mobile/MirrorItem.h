#pragma once

#include "shared/mirroring/DeviceObserver.h"

#include <QByteArray>
#include <QMutex>
#include <QQuickFramebufferObject>
#include <QSize>

namespace mirror {
class IDevice;
}

// The mirrored device screen: the YUV planes of the last decoded picture,
// converted to RGB by the renderer's shader and fitted to the item's height.
// Input on the item goes to the device session of its serial.
class MirrorItem : public QQuickFramebufferObject, public mirror::DeviceObserver
{
    Q_OBJECT
    Q_PROPERTY(QSize frameSize READ frameSize WRITE setFrameSize NOTIFY frameSizeChanged)

public:
    explicit MirrorItem(QQuickItem* parent = nullptr);
    ~MirrorItem() override;

    QString serial() const { return m_serial; }
    void setSerial(const QString& serial) { m_serial = serial; }

    QSize frameSize() const { return m_frameSize; }
    void setFrameSize(const QSize& size);

    Q_INVOKABLE void updateTextures(quint8* dataY, quint8* dataU, quint8* dataV, quint32 linesizeY, quint32 linesizeU,
                                    quint32 linesizeV);
    void updateRender(int width, int height, uint8_t* dataY, uint8_t* dataU, uint8_t* dataV, int linesizeY,
                      int linesizeU, int linesizeV);

    void onFrame(int width, int height, uint8_t* dataY, uint8_t* dataU, uint8_t* dataV, int linesizeY, int linesizeU,
                 int linesizeV) override;

    // Set by the renderer after each viewport computation.
    void setRenderedInfo(const QSize& renderedSize, const QSize& renderedOffset);
    QSize renderedSize() const;
    QSize renderedOffset() const;

    Renderer* createRenderer() const override;

    // What the renderer takes in its synchronisation.
    struct Planes
    {
        QByteArray y;
        QByteArray u;
        QByteArray v;
        quint32 linesizeY = 0;
        quint32 linesizeU = 0;
        quint32 linesizeV = 0;
    };
    bool takePlanes(Planes* planes);

    // The rendered picture's geometry for an item and frame (device pixels).
    struct Viewport
    {
        QSize size;
        QSize offset;
    };
    static Viewport viewportFor(const QSize& itemSize, qreal devicePixelRatio, const QSize& frameSize);

signals:
    void frameSizeChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void keyEvent(QKeyEvent* event);
    mirror::IDevice* device() const;
    QSize itemSize() const;
    qreal devicePixelRatio() const;
    // Forwards a copy of the event at a position of the shown picture.
    void forwardMouse(mirror::IDevice* device, QMouseEvent* event, const QPointF& position, const QSize& showSize);
    // The event's position on the rendered picture, in its device pixels.
    QPointF renderedPosition(const QPointF& position) const;

    QSize m_frameSize = QSize(-1, -1);
    bool m_dirty = false;
    Planes m_planes;
    QString m_serial;
    mutable QMutex m_renderedLock;
    QSize m_renderedSize = QSize(-1, -1);
    QSize m_renderedOffset = QSize(-1, -1);
};
