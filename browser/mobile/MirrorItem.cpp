/*
 * Draws the newest YUV picture of a device session into a Qt Quick framebuffer and sends input on
 * it back to that session. A frame comes in through onFrame(), is copied into m_planes and flagged
 * by m_dirty; the renderer picks it up in synchronize(), then uploads and draws it in render().
 * The viewport computed there returns through setRenderedInfo(), and the pointer handlers use it
 * to turn item positions into picture positions. The frame size has to be set before the planes,
 * because it decides how many rows are copied.
 */
#include "browser/mobile/MirrorItem.h"

#include "shared/mirroring/DeviceManage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

namespace {

// Positions (x, y, z) of a triangle strip over the viewport, then its texture
// coordinates (s, t).
const float s_coordinates[] = {-1.0f, -1.0f, 0.0f, 1.0f, -1.0f, 0.0f, -1.0f, 1.0f, 0.0f, 1.0f,
                               1.0f,  0.0f,  0.0f, 0.0f, 1.0f,  0.0f, 0.0f,  1.0f, 1.0f, 1.0f};

const char* s_vertShaderSrc = R"(
attribute vec3 vertexIn;
attribute vec2 textureIn;
varying vec2 textureOut;
void main(void)
{
    gl_Position = vec4(vertexIn, 1.0);
    textureOut = textureIn;
}
)";

// BT.709 limited-range YUV to RGB.
const char* s_fragShaderSrc = R"(
#ifdef GL_ES
precision mediump int;
precision mediump float;
#endif
varying vec2 textureOut;
uniform sampler2D textureY;
uniform sampler2D textureU;
uniform sampler2D textureV;
void main(void)
{
    vec3 yuv;
    vec3 rgb;
    yuv.x = texture2D(textureY, textureOut).r - 0.0625;
    yuv.y = texture2D(textureU, textureOut).r - 0.5;
    yuv.z = texture2D(textureV, textureOut).r - 0.5;
    rgb = mat3(1.1644, 1.1644, 1.1644,
               0.0, -0.2132, 2.1124,
               1.7927, -0.5329, 0.0) * yuv;
    gl_FragColor = vec4(rgb, 1.0);
}
)";

#ifndef GL_R8
// Fallbacks for GL headers, such as those of OpenGL ES 2, that do not define these names.
#define GL_R8 0x8229
#endif
#ifndef GL_RED
#define GL_RED 0x1903
#endif
#ifndef GL_UNPACK_ROW_LENGTH
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#endif

// Copies whole rows including their padding: a linesize of 1088 and 1920 rows give 2088960 bytes.
// Missing data, a zero linesize or no rows give an empty array, which upload() skips.
QByteArray planeCopy(const quint8* data, quint32 linesize, int rows)
{
    if (!data || linesize == 0 || rows <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(linesize) * rows);
}

// Lives on the scene graph's render thread. It reads the item's state in synchronize(), while Qt
// Quick blocks the GUI thread, and keeps copies so that render() can run beside the GUI thread.
class MirrorItemRenderer : public QQuickFramebufferObject::Renderer, protected QOpenGLFunctions
{
public:
    // Needs a current OpenGL context, which Qt provides when it calls createRenderer().
    MirrorItemRenderer() { initializeOpenGLFunctions(); }
    ~MirrorItemRenderer() override { releaseGLResources(); }

    void synchronize(QQuickFramebufferObject* object) override
    {
        auto* item = static_cast<MirrorItem*>(object);
        MirrorItem::Planes planes;
        // The byte arrays are implicitly shared, so this assignment copies no pixels. m_newData
        // stays set until a render() call gets as far as the upload.
        if (item->takePlanes(&planes)) {
            m_planes = planes;
            m_newData = true;
        }
        // Texture storage is allocated for one frame size, so a new size drops the textures and
        // the next render() creates them again.
        if (item->frameSize() != m_frameSize) {
            m_frameSize = item->frameSize();
            deleteTextures();
        }
        m_itemSize = QSize(qRound(item->width()), qRound(item->height()));
        // Without a window or screen the ratio becomes 0, which makes render() paint plain black.
        m_ratio = item->window() && item->window()->screen() ? item->window()->screen()->devicePixelRatio() : 0.0;
        m_target = item;
    }

    void render() override
    {
        // The frame size starts at (-1, -1), so this branch also covers the time before the first
        // frame.
        if (!m_target || m_ratio <= 0.0 || m_frameSize.width() <= 0 || m_frameSize.height() <= 0) {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        // Built on the first real draw and then kept. The sampler uniforms are fixed to units 0, 1
        // and 2, the order in which the draw loop below binds the Y, U and V textures.
        if (!m_programReady) {
            m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, s_vertShaderSrc);
            m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, s_fragShaderSrc);
            m_program.link();
            m_program.bind();
            m_program.setUniformValue("textureY", 0);
            m_program.setUniformValue("textureU", 1);
            m_program.setUniformValue("textureV", 2);
            m_program.release();
            m_programReady = true;
        }
        if (!m_bufferReady) {
            m_buffer.create();
            m_buffer.bind();
            m_buffer.allocate(s_coordinates, sizeof(s_coordinates));
            m_buffer.release();
            m_bufferReady = true;
        }
        if (!m_texturesReady)
            createTextures();

        const MirrorItem::Viewport viewport = MirrorItem::viewportFor(m_itemSize, m_ratio, m_frameSize);
        // Published before drawing, so that input is mapped with the geometry of the picture being
        // shown.
        m_target->setRenderedInfo(viewport.size, viewport.offset);
        glViewport(viewport.offset.width(), viewport.offset.height(), viewport.size.width(), viewport.size.height());
        // glClear is not limited by the viewport, so the area around the picture turns black as
        // well.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (m_newData && m_texturesReady) {
            upload(0, m_planes.y, m_planes.linesizeY);
            upload(1, m_planes.u, m_planes.linesizeU);
            upload(2, m_planes.v, m_planes.linesizeV);
            // Cleared even if upload() refused a plane; the next attempt comes with the next
            // frame.
            m_newData = false;
        }
        m_program.bind();
        m_buffer.bind();
        const int vertex = m_program.attributeLocation("vertexIn");
        const int texture = m_program.attributeLocation("textureIn");
        m_program.enableAttributeArray(vertex);
        m_program.setAttributeBuffer(vertex, GL_FLOAT, 0, 3, 3 * sizeof(float));
        m_program.enableAttributeArray(texture);
        // The texture coordinates start after the positions: 4 vertices of 3 floats put them at
        // float 12.
        m_program.setAttributeBuffer(texture, GL_FLOAT, 12 * sizeof(float), 2, 2 * sizeof(float));
        for (int plane = 0; plane < 3; ++plane) {
            glActiveTexture(GL_TEXTURE0 + plane);
            glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        }
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Leaves unit 0 active, because createTextures() and upload() bind on whichever unit is
        // active.
        glActiveTexture(GL_TEXTURE0);
        m_program.release();
        m_buffer.release();
    }

private:
    // Chroma planes have half the luma size in both directions, rounded up: a frame of 1079x1919
    // has chroma planes of 540x960. updateTextures() has to round its chroma rows the same way, or
    // upload() would find too few bytes.
    QSize planeSize(int plane) const
    {
        if (plane == 0)
            return m_frameSize;
        return QSize((m_frameSize.width() + 1) / 2, (m_frameSize.height() + 1) / 2);
    }

    void createTextures()
    {
        glGenTextures(3, m_textures);
        for (int plane = 0; plane < 3; ++plane) {
            const QSize size = planeSize(plane);
            glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // The null pointer only reserves storage; upload() fills it later with
            // glTexSubImage2D.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width(), size.height(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        }
        m_texturesReady = true;
    }

    void deleteTextures()
    {
        if (!m_texturesReady)
            return;
        glDeleteTextures(3, m_textures);
        m_textures[0] = m_textures[1] = m_textures[2] = 0;
        m_texturesReady = false;
    }

    // Writes one plane into its existing texture. With a linesize of 1088 and a width of 1080 each
    // row carries 8 padding bytes, which the row length setting makes OpenGL skip.
    void upload(int plane, const QByteArray& data, quint32 linesize)
    {
        const QSize size = planeSize(plane);
        // A plane shorter than its rows is stale or empty: it keeps the texture.
        if (data.isEmpty() || qsizetype(linesize) * size.height() > data.size() || int(linesize) < size.width())
            return;
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        // Rows of single bytes can have a length that is not a multiple of 4, the default
        // alignment. The row length counts pixels, which equals the linesize in bytes here because
        // a pixel is one byte.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(linesize));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width(), size.height(), GL_RED, GL_UNSIGNED_BYTE,
                        data.constData());
        // Pixel store settings belong to the context, which the scene graph uses too, so the
        // defaults are put back.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    void releaseGLResources()
    {
        if (m_bufferReady)
            m_buffer.destroy();
        deleteTextures();
        m_program.removeAllShaders();
    }

    MirrorItem* m_target = nullptr;
    bool m_texturesReady = false;
    bool m_programReady = false;
    bool m_bufferReady = false;
    GLuint m_textures[3] = {0, 0, 0};
    QOpenGLShaderProgram m_program;
    QOpenGLBuffer m_buffer{QOpenGLBuffer::VertexBuffer};
    MirrorItem::Planes m_planes;
    bool m_newData = false;
    QSize m_frameSize = QSize(-1, -1);
    QSize m_itemSize;
    qreal m_ratio = 0.0;
};

} // namespace

MirrorItem::MirrorItem(QQuickItem* parent) : QQuickFramebufferObject(parent)
{
    // The first picture row is drawn at row 0 of the framebuffer, which appears at the item's top
    // when nothing is mirrored. Rendered offsets therefore count from the top left, like input
    // positions.
    setMirrorVertically(false);
    setTextureFollowsItemSize(true);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setFlag(ItemAcceptsInputMethod, true);
    setActiveFocusOnTab(true);
    setFocus(true);
}

MirrorItem::~MirrorItem()
{
    // The session must not call an item that is gone.
    if (mirror::IDevice* session = device())
        session->deRegisterDeviceObserver(this);
}

void MirrorItem::setFrameSize(const QSize& size)
{
    if (m_frameSize == size)
        return;
    m_frameSize = size;
    emit frameSizeChanged();
    update();
}

// The planes are copied, so the pointers only have to stay valid during the call. The row counts
// come from m_frameSize: 1919 luma rows mean 960 chroma rows, and the initial height of -1 yields
// empty planes.
void MirrorItem::updateTextures(quint8* dataY, quint8* dataU, quint8* dataV, quint32 linesizeY, quint32 linesizeU,
                                quint32 linesizeV)
{
    const int rows = m_frameSize.height();
    const int chromaRows = (rows + 1) / 2;
    m_planes.y = planeCopy(dataY, linesizeY, rows);
    m_planes.u = planeCopy(dataU, linesizeU, chromaRows);
    m_planes.v = planeCopy(dataV, linesizeV, chromaRows);
    m_planes.linesizeY = linesizeY;
    m_planes.linesizeU = linesizeU;
    m_planes.linesizeV = linesizeV;
    // update() only schedules a redraw. If several frames arrive before the next synchronisation,
    // the last one replaces the others.
    m_dirty = true;
    update();
}

void MirrorItem::updateRender(int width, int height, uint8_t* dataY, uint8_t* dataU, uint8_t* dataV, int linesizeY,
                              int linesizeU, int linesizeV)
{
    // The size goes first because updateTextures() reads it. Negative linesizes become 0 below,
    // which leads to empty planes instead of a huge unsigned value.
    setFrameSize(QSize(width, height));
    updateTextures(dataY, dataU, dataV, quint32(qMax(0, linesizeY)), quint32(qMax(0, linesizeU)),
                   quint32(qMax(0, linesizeV)));
}

void MirrorItem::onFrame(int width, int height, uint8_t* dataY, uint8_t* dataU, uint8_t* dataV, int linesizeY,
                         int linesizeU, int linesizeV)
{
    updateRender(width, height, dataY, dataU, dataV, linesizeY, linesizeU, linesizeV);
}

// Hands out each stored picture once and returns false until a new one arrives. There is no lock
// because the renderer calls it from synchronize(), when the GUI thread is stopped.
bool MirrorItem::takePlanes(Planes* planes)
{
    if (!m_dirty)
        return false;
    *planes = m_planes;
    m_dirty = false;
    return true;
}

void MirrorItem::setRenderedInfo(const QSize& renderedSize, const QSize& renderedOffset)
{
    // Written by render() on the render thread and read by input handlers on the GUI thread, hence
    // the mutex.
    QMutexLocker lock(&m_renderedLock);
    m_renderedSize = renderedSize;
    m_renderedOffset = renderedOffset;
}

QSize MirrorItem::renderedSize() const
{
    QMutexLocker lock(&m_renderedLock);
    return m_renderedSize;
}

QSize MirrorItem::renderedOffset() const
{
    QMutexLocker lock(&m_renderedLock);
    return m_renderedOffset;
}

// Scales by height alone and centres the result horizontally. An item of 600x970 at ratio 1 with a
// 1080x1920 frame has 960 usable rows, so the scale is 0.5, the size 540x960 and the offset (30,
// 0). A picture wider than the item gets a negative x offset and is cut at both sides.
MirrorItem::Viewport MirrorItem::viewportFor(const QSize& itemSize, qreal devicePixelRatio, const QSize& frameSize)
{
    Viewport viewport;
    if (frameSize.width() <= 0 || frameSize.height() <= 0)
        return viewport;
    const int width = int(itemSize.width() * devicePixelRatio);
    // The picture leaves 10 device pixels of the framebuffer's height free.
    const int height = int(itemSize.height() * devicePixelRatio - 10);
    const double scale = double(height) / frameSize.height();
    viewport.size = QSize(int(frameSize.width() * scale), int(frameSize.height() * scale));
    viewport.offset = QSize(int((width - viewport.size.width()) * 0.5), int((height - viewport.size.height()) * 0.5));
    return viewport;
}

QQuickFramebufferObject::Renderer* MirrorItem::createRenderer() const
{
    return new MirrorItemRenderer();
}

// Looked up for each use instead of being stored, since a session can end at any time. Callers
// test the result for null.
mirror::IDevice* MirrorItem::device() const
{
    return mirror::IDeviceManage::getInstance().getDevice(m_serial).data();
}

QSize MirrorItem::itemSize() const
{
    return QSize(qRound(width()), qRound(height()));
}

qreal MirrorItem::devicePixelRatio() const
{
    return window() && window()->screen() ? window()->screen()->devicePixelRatio() : 1.0;
}

// Scales logical coordinates to device pixels, then subtracts the picture's offset: at ratio 2
// with offset (40, 0), the point (100, 50) becomes (160, 100).
QPointF MirrorItem::renderedPosition(const QPointF& position) const
{
    const qreal ratio = devicePixelRatio();
    const QSize offset = renderedOffset();
    return QPointF(position.x() * ratio - offset.width(), position.y() * ratio - offset.height());
}

void MirrorItem::forwardMouse(mirror::IDevice* device, QMouseEvent* event, const QPointF& position,
                              const QSize& showSize)
{
    // Before the first picture is drawn no position on it exists.
    if (showSize.width() <= 0 || showSize.height() <= 0)
        return;
    // A new event is built because the session needs the position on the picture. It lives on the
    // stack, and accepting it does not affect the original event.
    QMouseEvent forwarded(event->type(), position, event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), QPointingDevice::primaryPointingDevice());
    device->mouseEvent(&forwarded, m_frameSize, showSize);
}

void MirrorItem::keyEvent(QKeyEvent* event)
{
    mirror::IDevice* session = device();
    if (!session) {
        event->ignore();
        return;
    }
    // Keys have no position, so the item's logical size is passed here, not the rendered size that
    // pointer events use.
    session->keyEvent(event, m_frameSize, itemSize());
    event->accept();
}

void MirrorItem::keyPressEvent(QKeyEvent* event)
{
    keyEvent(event);
}

void MirrorItem::keyReleaseEvent(QKeyEvent* event)
{
    keyEvent(event);
}

void MirrorItem::mousePressEvent(QMouseEvent* event)
{
    forceActiveFocus(Qt::MouseFocusReason);
    mirror::IDevice* session = device();
    // With a custom keymap active, the middle and right buttons are forwarded like the left one
    // instead of acting as home and back.
    const bool keymap = session && session->isCurrentCustomKeymap();
    if (session && !keymap && event->button() == Qt::MiddleButton) {
        session->postGoHome();
        event->accept();
        return;
    }
    if (session && !keymap && event->button() == Qt::RightButton) {
        session->postGoBack();
        event->accept();
        return;
    }
    if (!boundingRect().contains(event->position())) {
        // Outside the item a left press is still consumed, while other buttons pass on to whatever
        // lies beneath.
        event->setAccepted(event->button() == Qt::LeftButton);
        return;
    }
    if (!session) {
        event->ignore();
        return;
    }
    forwardMouse(session, event, renderedPosition(event->position()), renderedSize());
    event->accept();
}

void MirrorItem::mouseMoveEvent(QMouseEvent* event)
{
    mirror::IDevice* session = device();
    if (session && boundingRect().contains(event->position()))
        forwardMouse(session, event, renderedPosition(event->position()), renderedSize());
    event->ignore();
}

void MirrorItem::mouseReleaseEvent(QMouseEvent* event)
{
    mirror::IDevice* session = device();
    if (session) {
        // A release outside the picture lifts the finger at its edge.
        const QSize shown = renderedSize();
        // Clamped to the picture: with a shown size of 540x960, x = -10 becomes 0 and x = 600
        // becomes 540. The qMax keeps the upper bound at 0 or more while the size is still (-1,
        // -1); forwardMouse() then drops the event.
        const QPointF position = renderedPosition(event->position());
        forwardMouse(session, event,
                     QPointF(qBound<qreal>(0, position.x(), qMax(0, shown.width())),
                             qBound<qreal>(0, position.y(), qMax(0, shown.height()))),
                     shown);
    }
    event->ignore();
}

void MirrorItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    mirror::IDevice* session = device();
    if (event->button() == Qt::RightButton && session && !session->isCurrentCustomKeymap())
        session->postBackOrScreenOn(false);
    // The double click itself is forwarded as well, whichever button caused it.
    if (session && boundingRect().contains(event->position()))
        forwardMouse(session, event, renderedPosition(event->position()), renderedSize());
    event->ignore();
}

void MirrorItem::wheelEvent(QWheelEvent* event)
{
    mirror::IDevice* session = device();
    const QSize shown = renderedSize();
    if (session && boundingRect().contains(event->position()) && shown.width() > 0 && shown.height() > 0) {
        // Only the position is translated; the deltas, phase and modifiers go through unchanged.
        // The size test above does for the wheel what forwardMouse() does for buttons.
        QWheelEvent forwarded(renderedPosition(event->position()), event->globalPosition(), event->pixelDelta(),
                              event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                              event->inverted(), Qt::MouseEventNotSynthesized,
                              QPointingDevice::primaryPointingDevice());
        session->wheelEvent(&forwarded, m_frameSize, shown);
    }
    event->ignore();
}
