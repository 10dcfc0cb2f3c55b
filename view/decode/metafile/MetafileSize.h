#pragma once
// The size a metafile declares for itself, and the pixel size the helper draws it at.
#include "view/decode/PictureLimits.h"

#include <QSize>
#include <QSizeF>

#include <cstdint>
#include <optional>
#include <span>

// Sizes are in pixels at 96 dots per inch, the screen resolution metafiles are made for.

// From a WMF's placeable header (bounding box and units per inch); none without that header.
std::optional<QSizeF> WmfDeclaredSize(std::span<const std::uint8_t> file);

// From an EMF header's frame (in 0.01 mm), or its bounds (in device pixels) when the frame is
// unusable; none when the data does not start with an EMF header.
std::optional<QSizeF> EmfDeclaredSize(std::span<const std::uint8_t> file);

// The size for a metafile that declares none: the drawing's proportions, with its longer side
// metafile_protocol::DefaultRenderSide (a square when the proportions are unknown).
QSizeF DefaultDrawingSize(double drawingWidth, double drawingHeight);

// The declared size, rounded, checked against the limits (throws PictureError when empty or too
// large), then scaled down to fit metafile_protocol::MaxRenderSide, keeping its proportions.
QSize RenderSize(QSizeF declared, const PictureLimits& limits);
