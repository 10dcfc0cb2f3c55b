#pragma once
// An image list: pictures of one size addressed by index, as actions and panel items refer to
// them. Each picture is drawn from an SVG file at the list's size (and at twice that size for
// high-density screens), so it stays crisp. Indices without a picture give a null icon.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

class SvgImageList
{
public:
    SvgImageList(QSize size, const std::vector<std::pair<int, QString>>& pictures);

    QSize size() const { return m_size; }
    int count() const { return static_cast<int>(m_icons.size()); }
    QIcon icon(int index) const;
    QPixmap pixmap(int index) const;  // at the list's size

private:
    QSize m_size;
    std::vector<QIcon> m_icons;
};

// Renders an SVG file at the given size in device pixels; a null pixmap when it cannot be read.
QPixmap RenderSvg(const QString& fileName, QSize size);
