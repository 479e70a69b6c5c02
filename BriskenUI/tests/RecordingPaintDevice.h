/*
 * Takes the place of a real surface under QPainter and turns what is painted into data. The
 * painter asks the device for its nested engine, which hears of pen and brush changes through
 * updateState and then appends texts and rectangles, with the colour current at that moment, and
 * pixmaps to the device's public recording. Nothing here clears the recording, so it grows over
 * successive painters until its user empties it.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>
#include <QTextItem>

#include <vector>

namespace Kelvor::Brisken::Test {

// A paint device that keeps what a delegate draws (texts with their font and pen, pixmaps, filled
// rectangles) instead of pixels, so that a test can read it back.
class RecordingPaintDevice : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF at;
        int weight;
        int pixelSize;
        QColor pen;
    };
    // cacheKey names the pixels: copies of a pixmap share it and a changed copy gets another, so a
    // test can compare keys.
    struct Pixmap {
        QRectF target;
        qint64 key;
    };
    struct Fill {
        QRectF rect;
        QColor colour;
    };

    struct Recording {
        std::vector<Text> texts;
        std::vector<Pixmap> pixmaps;
        std::vector<Fill> fills;
    };

    explicit RecordingPaintDevice(QSize size) : m_size(size), m_engine(recording) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }

    Recording recording;

protected:
    // The metrics describe a 96 dpi screen with ratio 1, so a painter unit is one pixel and point
    // sizes do not depend on the machine's screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // With all features claimed, QPainter emulates none and leaves its transform to the
        // engine, so recorded positions are those before a translate or scale.
        explicit Engine(Recording& device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(QPaintEngineState const& state) override
        {
            if (state.state() & DirtyPen)
                m_pen = state.pen().color();
            if (state.state() & DirtyBrush)
                m_brush = state.brush().color();
        }
        void drawPixmap(QRectF const& target, QPixmap const& pixmap, QRectF const&) override
        {
            m_device.pixmaps.push_back({target, pixmap.cacheKey()});
        }
        void drawTextItem(QPointF const& at, QTextItem const& item) override
        {
            m_device.texts.push_back({item.text(), at, item.font().weight(), item.font().pixelSize(), m_pen});
        }
        void drawRects(QRectF const* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device.fills.push_back({rects[i], m_brush});
        }
        void drawRects(QRect const* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device.fills.push_back({QRectF(rects[i]), m_brush});
        }
        void drawPolygon(QPointF const*, int, PolygonDrawMode) override {}
        void drawPath(QPainterPath const&) override {}
        Type type() const override { return User; }

    private:
        Recording& m_device;
        QColor m_pen;
        QColor m_brush;
    };

    QSize m_size;
    // Mutable because paintEngine() is const in QPaintDevice but must return an engine that can
    // change.
    mutable Engine m_engine;
};

} // namespace Kelvor::Brisken::Test
