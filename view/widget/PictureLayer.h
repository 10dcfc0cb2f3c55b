#pragma once
// A positioned layer that shows a picture of its own, stretched over its location (nearest
// neighbour) and blended over what lies beneath: each pixel's own alpha multiplied by the layer's
// master opacity (0..255). Loading the picture is the caller's job.

#include "view/widget/PositionedLayer.h"

#include <QImage>

class PictureLayer : public PositionedLayer
{
    Q_OBJECT

public:
    explicit PictureLayer(TImgView32* view);

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    // 0 = invisible, 255 = the picture's own alpha only. Values outside 0..255 are limited to it.
    int masterOpacity() const { return m_masterOpacity; }
    void setMasterOpacity(int opacity);

    void paint(QPainter& painter) const override;

private:
    void prepareBlended();

    QImage m_picture;
    QImage m_blended;  // the picture, premultiplied, alpha already multiplied by the master opacity
    int m_masterOpacity = 255;
};
