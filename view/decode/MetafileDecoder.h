#pragma once
// Windows metafiles (WMF, EMF). Their parsers (libwmf, libemf2svg) are C code known to hang or
// crash on some inputs, so they run in a helper process, rovo-metafile, with a time and memory
// limit; the program only reads back the finished pixels.
#include "view/decode/PictureLimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

enum class MetafileKind { Wmf, Emf };

struct MetafileRenderOptions
{
    QString helperPath;                         // the rovo-metafile executable
    int timeoutMs = 5000;                       // then the helper is killed
    qint64 memoryLimitBytes = qint64{1} << 30;  // the helper's address space
};

// rovo-metafile beside the running program (QCoreApplication::applicationDirPath()), else where
// an install keeps its helper programs (platform/core/InstallLayout.h); without an application
// object, the build's bin folder, where the tests run from.
QString DefaultMetafileHelperPath();

// Renders the metafile at its declared size (scaled down past the helper's render cap; a default
// size when none is declared) on a white background. Throws PictureError: for a picture the
// helper finds invalid or too large, its message; for a helper that hangs, crashes, runs out of
// memory or cannot be started, "The metafile could not be rendered: ..." with the reason.
QImage RenderMetafile(const QByteArray& data, MetafileKind kind, const PictureLimits& limits,
                      const MetafileRenderOptions& options);

// RenderMetafile with the default helper and limits of the program.
QImage DecodeMetafile(const QByteArray& data, MetafileKind kind, const PictureLimits& limits = PhotoLimits);
