#pragma once
// The ordered layers of one view, bottom first. Holds no ownership: the view's QObject children
// own the layers, which add and remove themselves.

#include <QList>
#include <QPoint>

class ViewLayer;

class LayerList
{
public:
    void append(ViewLayer* layer) { m_layers.append(layer); }
    void remove(const ViewLayer* layer);
    // Moves `layer` to the top; false when it is not in the list or already there.
    bool bringToFront(ViewLayer* layer);

    int count() const { return static_cast<int>(m_layers.size()); }
    ViewLayer* at(int index) const;  // nullptr outside 0 .. count-1
    int indexOf(const ViewLayer* layer) const;
    const QList<ViewLayer*>& all() const { return m_layers; }

    // The press target at `pos`: from the top down, the first layer that takes presses and whose
    // hit test holds the point; nullptr when none does.
    ViewLayer* pressTargetAt(QPoint pos) const;

private:
    QList<ViewLayer*> m_layers;
};
