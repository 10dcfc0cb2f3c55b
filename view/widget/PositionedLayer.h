#pragma once
// A layer with a location: a float rectangle either in photo coordinates (it follows zoom and
// scrolling) or in view coordinates (it stays where it is on screen). A press hits it where the
// rectangle is shown: the view pixels whose centres lie inside.

#include "view/geometry/FloatRect.h"
#include "view/geometry/ViewMapping.h"
#include "view/widget/ViewLayer.h"

class TImgView32;

class PositionedLayer : public ViewLayer
{
    Q_OBJECT

public:
    // A new layer on top of `view`'s layers, at (0, 0, 0, 0) in photo coordinates.
    explicit PositionedLayer(TImgView32* view);
    ~PositionedLayer() override;

    viewgeo::FloatRect location() const { return m_location; }
    // Repaints the old and the new place.
    void setLocation(const viewgeo::FloatRect& location);

    viewgeo::LayerSpace space() const { return m_space; }
    void setSpace(viewgeo::LayerSpace space);

    // The location in view coordinates.
    viewgeo::FloatRect viewLocation() const;
    // The whole view pixels it is shown on.
    viewgeo::PixelRect shownRect() const;

    bool hitTest(QPoint pos) const override;
    QRect viewArea() const override;

signals:
    void locationChanged();

private:
    viewgeo::FloatRect m_location{0.0f, 0.0f, 0.0f, 0.0f};
    viewgeo::LayerSpace m_space = viewgeo::LayerSpace::Photo;
};
