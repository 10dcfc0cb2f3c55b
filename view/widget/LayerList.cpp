/*
 * Keeps a view's layers as an ordered list of plain pointers, bottom first, and finds a layer by a
 * linear search on pointer identity.
 */
#include "view/widget/LayerList.h"

#include "view/widget/ViewLayer.h"

void LayerList::remove(const ViewLayer* layer)
{
    const int i = indexOf(layer);
    if (i >= 0)
        m_layers.removeAt(i);
}

bool LayerList::bringToFront(ViewLayer* layer)
{
    const int i = indexOf(layer);
    if (i < 0 || i == count() - 1)
        return false;
    m_layers.removeAt(i);
    // The moved layer takes the last index, so each layer that was above it drops by one.
    m_layers.append(layer);
    return true;
}

ViewLayer* LayerList::at(int index) const
{
    return index >= 0 && index < count() ? m_layers.at(index) : nullptr;
}

int LayerList::indexOf(const ViewLayer* layer) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_layers.at(i) == layer)
            return i;
    }
    return -1;
}

ViewLayer* LayerList::pressTargetAt(QPoint pos) const
{
    // Searching from the top down lets the front-most qualifying layer win.
    for (int i = count() - 1; i >= 0; --i) {
        ViewLayer* layer = m_layers.at(i);
        if (layer->takesPresses() && layer->hitTest(pos))
            return layer;
    }
    return nullptr;
}
