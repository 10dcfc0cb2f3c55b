// Renders the scalable application icon into square PNG files for the icon theme's fixed sizes.
//   render-icon <icon.svg> <out-folder> <size>...   writes <out-folder>/<size>x<size>/<name>.png
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Needs the SVG, the output folder and at least one size; exit code 2 marks bad arguments, 1 a
    // failed read or write.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render-icon <icon.svg> <out-folder> <size>...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render-icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // completeBaseName keeps everything but the last suffix, e.g. app.icon.svg gives app.icon.png.
    const QString name = QFileInfo(args[1]).completeBaseName() + QStringLiteral(".png");
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        // Sizes are checked one at a time, so files for earlier valid sizes are already written
        // when a bad one stops the run.
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "render-icon: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        // The fill is needed because a new QImage's pixels are uninitialized; areas the SVG leaves
        // unpainted stay transparent.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        // The painter is ended before saving, so all drawing is done when the image is written.
        painter.end();
        // e.g. folder icons and size 48 give icons/48x48: both %2 markers take the one size.
        const QString folder = QStringLiteral("%1/%2x%2").arg(args[2]).arg(size);
        const QString path = folder + QLatin1Char('/') + name;
        if (!QDir().mkpath(folder) || !picture.save(path, "PNG")) {
            std::fprintf(stderr, "render-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
