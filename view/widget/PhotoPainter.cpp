#include "view/widget/PhotoPainter.h"

#include <QPainter>

void PhotoPainter::paint(QPainter& painter, const QRegion& exposed, const QImage& photo,
                         const QRect& photoArea, const viewgeo::ViewMapping& mapping,
                         const QColor& background)
{
    const QRegion photoPart = photo.isNull() ? QRegion() : exposed.intersected(photoArea);
    for (const QRect& r : exposed.subtracted(photoPart))
        painter.fillRect(r, background);
    for (const QRect& r : photoPart)
        paintPart(painter, photo, mapping, r);
}

void PhotoPainter::paintPart(QPainter& painter, const QImage& photo,
                             const viewgeo::ViewMapping& mapping, const QRect& part)
{
    const auto size = static_cast<std::size_t>(part.width()) * static_cast<std::size_t>(part.height());
    if (m_scratch.size() < size)
        m_scratch.resize(size);
    const viewgeo::ConstPixels32 source{reinterpret_cast<const std::uint32_t*>(photo.constBits()),
                                        photo.width(), photo.height(), photo.bytesPerLine() / 4};
    const viewgeo::Pixels32 target{m_scratch.data(), part.width(), part.height(), part.width()};
    m_sampler.sample(source, mapping, {part.left(), part.top(), part.right() + 1, part.bottom() + 1},
                     target);
    const QImage scratch(reinterpret_cast<const uchar*>(m_scratch.data()), part.width(), part.height(),
                         part.width() * 4, QImage::Format_RGB32);
    painter.drawImage(part.topLeft(), scratch);
}
