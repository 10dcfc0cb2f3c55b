#pragma once
// What a layer (ViewLayer) may ask of the view it lies on. TImgView32 is that view; a layer sees it
// only through this, so the layers (and LayerList, which asks them for hits) build on these few
// calls and the mapping, not on the widget that includes them.

#include "view/geometry/ViewMapping.h"

#include <Qt>

class QRect;
class ViewLayer;

class LayerHost
{
public:
    // The photo/view mapping layers place, draw and hit-test themselves with.
    virtual const viewgeo::ViewMapping& mapping() const = 0;
    // The layer's place in the list, 0 at the bottom; -1 when it is not there.
    virtual int indexOfLayer(const ViewLayer* layer) const = 0;
    // Moves the layer to the top of the list and repaints it if it is drawn.
    virtual void bringToFront(ViewLayer* layer) = 0;

protected:
    virtual ~LayerHost() = default;

private:
    // The calls a layer makes on itself: from its constructor and destructor, and when it changes.
    friend class ViewLayer;
    // Puts the new `layer` on top and becomes its QObject parent.
    virtual void addLayer(ViewLayer* layer) = 0;
    // Takes `layer`, which is being destroyed, out of the list.
    virtual void removeLayer(ViewLayer* layer) = 0;
    // Repaints `area` (view coordinates) at the next paint cycle.
    virtual void invalidateArea(const QRect& area) = 0;
    // `layer` won a press at (x, y) and left it to the view.
    virtual void layerPressed(ViewLayer* layer, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x,
                              int y) = 0;
};
