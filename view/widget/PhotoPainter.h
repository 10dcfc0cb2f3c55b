#pragma once
// Paints the exposed part of a view: the background around the photo and the visible part of the
// photo, nearest neighbour, through a small scratch buffer, a band of rows at a time. The photo is
// never converted or copied as a whole.

#include "view/geometry/NearestSampler.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <vector>

class QPainter;

class PhotoPainter
{
public:
    // `photo` is Format_RGB32 (or null); `photoArea` is where the drawn photo lies, in view
    // coordinates; `mapping` is the view's.
    void paint(QPainter& painter, const QRegion& exposed, const QImage& photo, const QRect& photoArea,
               const viewgeo::ViewMapping& mapping, const QColor& background);

private:
    static constexpr int BandPixels = 16 * 1024;  // at most this many pixels per band

    void paintPart(QPainter& painter, const QImage& photo, const viewgeo::ViewMapping& mapping, const QRect& part);

    viewgeo::NearestSampler m_sampler;
    std::vector<std::uint32_t> m_scratch;
};
