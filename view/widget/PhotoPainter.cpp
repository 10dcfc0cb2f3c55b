/*
 * Fills the exposed region with the background outside the photo's area and samples the photo into
 * the rest. Each exposed rectangle is processed in bands, and each band is sampled into a reused
 * scratch buffer and then drawn.
 */
#include "view/widget/PhotoPainter.h"

#include <QPainter>

#include <algorithm>

void PhotoPainter::paint(QPainter& painter, const QRegion& exposed, const QImage& photo, const QRect& photoArea,
                         const viewgeo::ViewMapping& mapping, const QColor& background)
{
    // With a null photo, the whole exposed region is painted as background.
    const QRegion photoPart = photo.isNull() ? QRegion() : exposed.intersected(photoArea);
    for (const QRect& r : exposed.subtracted(photoPart))
        painter.fillRect(r, background);
    for (const QRect& r : photoPart)
        paintPart(painter, photo, mapping, r);
}

void PhotoPainter::paintPart(QPainter& painter, const QImage& photo, const viewgeo::ViewMapping& mapping,
                             const QRect& part)
{
    // The part is drawn in bands of a few rows, so the scratch buffer stays small (a few tens of
    // kilobytes) however large the view is.
    const int bandRows = std::max(1, std::min(part.height(), BandPixels / std::max(1, part.width())));
    const auto size = static_cast<std::size_t>(part.width()) * static_cast<std::size_t>(bandRows);
    // The buffer only grows, so later paints reuse it.
    if (m_scratch.size() < size)
        m_scratch.resize(size);
    const viewgeo::ConstPixels32 source{reinterpret_cast<const std::uint32_t*>(photo.constBits()), photo.width(),
                                        photo.height(), photo.bytesPerLine() / 4};
    for (int top = part.top(); top <= part.bottom(); top += bandRows) {
        const int rows = std::min(bandRows, part.bottom() + 1 - top);
        const viewgeo::Pixels32 target{m_scratch.data(), part.width(), rows, part.width()};
        // The target rectangle has exclusive right and bottom edges, hence right() + 1.
        m_sampler.sample(source, mapping, {part.left(), top, part.right() + 1, top + rows}, target);
        const QImage band(reinterpret_cast<const uchar*>(m_scratch.data()), part.width(), rows, part.width() * 4,
                          QImage::Format_RGB32);
        painter.drawImage(QPoint(part.left(), top), band);
    }
}
