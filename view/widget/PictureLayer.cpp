/*
 * Holds a picture together with a premultiplied copy that has the master opacity already applied.
 * Both setters rebuild that copy and repaint the layer's view area, and paint() stretches the copy
 * over the layer's view location.
 */
#include "view/widget/PictureLayer.h"

#include <QPainter>

#include <algorithm>

PictureLayer::PictureLayer(TImgView32* view)
    : PositionedLayer(view)
{}

void PictureLayer::setPicture(const QImage& picture)
{
    // Always rebuilds and repaints, even when the same picture is set again.
    m_picture = picture;
    prepareBlended();
    invalidate(viewArea());
}

void PictureLayer::setMasterOpacity(int opacity)
{
    // Clamped first, so values such as 300 and 255 count as equal and cause no rebuild.
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == m_masterOpacity)
        return;
    m_masterOpacity = opacity;
    prepareBlended();
    invalidate(viewArea());
}

void PictureLayer::prepareBlended()
{
    if (m_picture.isNull()) {
        m_blended = QImage();
        return;
    }
    // Converting to premultiplied ARGB32 lets paint() blend with plain SourceOver.
    m_blended = m_picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // At full opacity the converted copy is used unchanged.
    if (m_masterOpacity == 255)
        return;
    // Premultiplied: scaling all four channels scales the alpha and keeps the colours consistent.
    const auto master = static_cast<unsigned>(m_masterOpacity);
    for (int y = 0; y < m_blended.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_blended.scanLine(y));
        for (int x = 0; x < m_blended.width(); ++x) {
            const QRgb p = row[x];
            const auto scaled = [master](int channel) {
                // Rounds to the nearest value: a channel of 200 at master opacity 128 gives (25600
                // + 127) / 255 = 100.
                return static_cast<int>((static_cast<unsigned>(channel) * master + 127u) / 255u);
            };
            row[x] = qRgba(scaled(qRed(p)), scaled(qGreen(p)), scaled(qBlue(p)), scaled(qAlpha(p)));
        }
    }
}

void PictureLayer::paint(QPainter& painter) const
{
    // At opacity 0 the layer paints nothing.
    if (m_blended.isNull() || m_masterOpacity == 0)
        return;
    const viewgeo::FloatRect r = viewLocation();
    const QRectF target = QRectF(QPointF(static_cast<double>(r.left), static_cast<double>(r.top)),
                                 QPointF(static_cast<double>(r.right), static_cast<double>(r.bottom)))
                              .normalized();
    if (target.isEmpty())
        return;
    // The painter's state is saved and restored, so later layers are not affected by the settings
    // below.
    painter.save();
    // With smoothing turned off, the stretch is nearest neighbour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(target, m_blended, QRectF(m_blended.rect()));
    painter.restore();
}
