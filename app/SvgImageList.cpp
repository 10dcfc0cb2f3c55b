/*
 * Renders SVG files into pixmaps and builds an icon list addressed by index. The constructor sizes
 * the list to the highest index given and renders each picture at one and two times the list size.
 * icon and pixmap read an entry back and give a null result for any index outside the list.
 */
#include "app/SvgImageList.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

QPixmap RenderSvg(const QString& fileName, QSize size)
{
    QSvgRenderer renderer(fileName);
    // An empty size (zero or negative width or height) returns a null pixmap before a pixmap is
    // made, just as an unreadable file does.
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

SvgImageList::SvgImageList(QSize size, const std::vector<std::pair<int, QString>>& pictures)
    : m_size(size)
{
    // The list runs from 0 to the highest index, so gaps keep a null QIcon: indices 0 and 3 give
    // four slots. Negative indices are skipped, and an empty input gives no slots.
    int last = -1;
    for (const auto& [index, file] : pictures)
        last = std::max(last, index);
    m_icons.resize(static_cast<std::size_t>(last + 1));
    for (const auto& [index, file] : pictures) {
        if (index < 0)
            continue;
        QIcon icon;
        for (int scale : {1, 2}) {
            // The icon picks the picture nearest to the device pixels it is asked for.
            const QPixmap pixmap = RenderSvg(file, size * scale);
            if (!pixmap.isNull())
                icon.addPixmap(pixmap);
        }
        m_icons[static_cast<std::size_t>(index)] = icon;
    }
}

QIcon SvgImageList::icon(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_icons[static_cast<std::size_t>(index)];
}

QPixmap SvgImageList::pixmap(int index) const
{
    const QIcon picture = icon(index);
    return picture.isNull() ? QPixmap() : picture.pixmap(m_size);
}
