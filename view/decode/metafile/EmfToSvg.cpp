/*
 * Converts EMF bytes to an SVG document of the requested pixel size with libemf2svg, and throws
 * PictureError when the conversion yields nothing.
 */
#include "view/decode/metafile/EmfToSvg.h"

#include "view/decode/PictureError.h"

#include <emf2svg.h>

#include <cstdlib>
#include <memory>

QByteArray EmfToSvg(QByteArray& data, QSize size)
{
    static char noNamespace[] = "";
    generatorOptions options{};
    options.nameSpace = noNamespace;
    options.svgDelimiter = true;
    options.emfplus = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    char* text = nullptr;
    size_t length = 0;
    const int converted = emf2svg(data.data(), static_cast<size_t>(data.size()), &text, &length, &options);
    // Takes ownership of the library's buffer before any check, so std::free runs on the throw
    // below as well as after the copy is returned.
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    if (converted == 0 || text == nullptr || length == 0)
        throw PictureError("The file is not a valid EMF picture");
    return QByteArray(text, static_cast<qsizetype>(length));
}
