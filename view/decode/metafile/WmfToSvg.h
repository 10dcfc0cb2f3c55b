#pragma once
// Windows metafiles (WMF) through libwmf's SVG output.
#include <QByteArray>
#include <QSize>
#include <QSizeF>

struct _wmfAPI;

class WmfToSvg
{
public:
    // Opens and scans the metafile; throws PictureError when libwmf cannot read it. data must
    // outlive this object.
    explicit WmfToSvg(QByteArray& data);
    ~WmfToSvg();
    WmfToSvg(const WmfToSvg&) = delete;
    WmfToSvg& operator=(const WmfToSvg&) = delete;

    // The drawing's own size as libwmf sees it (for metafiles without a placeable header).
    QSizeF drawingSize();
    // The whole drawing as an SVG document of the given pixel size.
    QByteArray convert(QSize size);

private:
    _wmfAPI* m_api = nullptr;
    float m_bbox[4] = {};  // the scanned bounding box: left, top, right, bottom
};
