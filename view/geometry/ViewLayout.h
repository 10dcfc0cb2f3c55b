#pragma once
// Where a view draws its photo: the drawn size in both scale modes, the scroll bars, the viewport,
// the placement offsets and the scroll positions. Widget-free; every length is in whole view
// pixels unless said otherwise.

namespace viewgeo {

struct Size
{
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// smScale: the photo is drawn at photo size x scale. smResize: as large as fits the viewport,
// keeping its aspect ratio; the stored scale is then ignored but kept.
enum class ScaleMode { smScale, smResize };

// Automatic: both bars appear together when needed (main view). Never: no bar is ever shown, the
// photo can still be panned (the import wizard's view).
enum class ScrollBarPolicy { Automatic, Never };

// No drawn side grows beyond this, whatever the scale: it keeps every product of a drawn length and
// a photo length well inside 64 bits and every scroll position inside an int.
inline constexpr int MaxDrawnLength = 1 << 28;

// The drawn size of a photo.
//   smScale:  round(w x scale) by round(h x scale).
//   smResize: rx = viewport width / w, ry = viewport height / h; if rx >= ry the drawn width is
//             round(w x ry) and the drawn height the viewport height, otherwise the drawn width is
//             the viewport width and the drawn height round(h x rx).
// Rounding is to nearest, ties to even. An empty photo, or a viewport without area in smResize,
// gives 0 x 0; a side that rounds below 1 is 0.
Size DrawnSize(ScaleMode mode, float scale, Size photo, Size viewport);

// True when the drawn photo is larger than the client area in either direction: then both bars
// are shown (never one alone).
bool ScrollBarsNeeded(Size drawn, Size client);

// The largest scroll position of one direction: drawn - viewport, or 0 when the photo fits.
int ScrollMaximum(int drawn, int viewport);
// A scroll position limited to 0 .. scrollMaximum.
int ClampScroll(int position, int drawn, int viewport);
// The scroll position that shows the middle of the photo in the middle of the viewport.
int CentredScroll(int drawn, int viewport);
// The scroll position after a change of the drawn size that keeps the photo point at the middle of
// the viewport there. r = (old scroll + old viewport / 2) / old drawn when the photo was larger
// than the old viewport, else 0.5 (the middle of the photo); the new position is
// r x new drawn - new viewport / 2, rounded to nearest (halves away from zero) and clamped.
int KeepMiddleScroll(int oldScroll, int oldViewport, int oldDrawn, int newViewport, int newDrawn);

// The view x (or y) of the photo's left (top) edge: centred, (viewport - drawn) / 2 rounded down,
// where the photo is not larger than the viewport; minus the scroll position where it is.
int PlacementOffset(int drawn, int viewport, int scroll);

// Everything a view needs to decide its layout.
struct ViewInput
{
    Size photo;
    Size client;  // the view's area inside its frame, scroll bars included
    ScaleMode mode = ScaleMode::smScale;
    float scale = 1.0f;
    ScrollBarPolicy bars = ScrollBarPolicy::Automatic;
    int verticalBarWidth = 0;  // what a shown vertical bar takes from the client width
    int horizontalBarHeight = 0;
};

struct ViewLayout
{
    bool barsShown = false;
    Size viewport;  // the client area less the bars when they are shown
    Size drawn;
    int scrollX = 0;  // 0 .. scrollMaximum of each direction
    int scrollY = 0;
    int offsetX = 0;  // placementOffset of each direction
    int offsetY = 0;
    friend bool operator==(const ViewLayout&, const ViewLayout&) = default;
};

// How the scroll positions carry over from the previous layout.
enum class ScrollRule {
    Clamp,       // keep them, limited to the new ranges (resize, new photo of another size)
    KeepMiddle,  // keep the photo point at the middle of the viewport (scale change)
    Centre       // show the middle of the photo (scale mode change)
};

// The layout for `input`. The bars are decided once, against the whole client area and the size
// the photo is drawn at there; the viewport is then the client area less the bars, and the drawn
// size is taken again for that viewport (the fit mode never needs bars, so it does not change).
// Deciding once keeps the layout free of feedback: the bars never appear because they appeared.
ViewLayout LayoutView(const ViewInput& input, const ViewLayout& previous, ScrollRule rule);

}  // namespace viewgeo
