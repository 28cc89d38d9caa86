// Draws the program's images into a directory, each as name.png and, drawn
// at twice the size for screens of twice the density, name@2x.png, with
// images.qrc listing them; with --icons, the program's icon in the sizes of
// the desktop's icon theme (name-SIZE.png, and name-SIZE@2x.png at twice the
// pixels), as a scalable picture, and as a Windows icon file, for the
// installed program.
#include "Images.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The icon's pixels as squares of a scalable picture: the pixel art keeps its
// hard edges at any size.
QString svgOf(const QImage& image)
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << image.width() << "\" height=\"" << image.height()
        << "\" viewBox=\"0 0 " << image.width() << ' ' << image.height() << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"1\" height=\"1\" fill=\"" << c.name() << '"';
            if (c.alpha() < 255)
                out << " fill-opacity=\"" << c.alphaF() << '"';
            out << "/>\n";
        }
    }
    out << "</svg>\n";
    return svg;
}

// A Windows icon file of PNG pictures (read by Windows since Vista): the
// header, one directory entry a size, then the pictures. A width or height
// of 256 is written 0.
QByteArray icoOf(const std::vector<std::pair<int, QByteArray>>& pngs)
{
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(pngs.size()); // reserved, type icon, count
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (const auto& [size, png] : pngs) {
        const auto side = quint8(size >= 256 ? 0 : size);
        out << side << side << quint8(0) << quint8(0);                     // no palette, reserved
        out << quint16(1) << quint16(32) << quint32(png.size()) << offset; // planes, bits a pixel
        offset += quint32(png.size());
    }
    for (const auto& [size, png] : pngs)
        out.writeRawData(png.constData(), int(png.size()));
    return ico;
}

// The icon drawn size pixels wide. At whole multiples of its 32 pixels each
// pixel of the art is a sharp square; the other sizes are smoothed down from
// the next multiple.
QImage iconOfSize(int size)
{
    constexpr int kDrawn = 32;
    const int scale = (size + kDrawn - 1) / kDrawn;
    const QImage icon = images::launcherIcon(scale);
    return size % kDrawn == 0 ? icon : icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// name-SIZE.png and name-SIZE@2x.png for each size of the icon theme,
// name.svg, and name.ico with the sizes Windows shows (16 to 48 in lists,
// 256 in large views).
int writeIcons(const QDir& out, const QString& name)
{
    std::vector<std::pair<int, QByteArray>> windowsSizes;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        for (const int density : {1, 2}) {
            const QString file = name + "-" + QString::number(size) + (density == 2 ? "@2x" : "") + ".png";
            QByteArray png;
            QBuffer buffer(&png);
            QFile written(out.filePath(file));
            if (!buffer.open(QIODevice::WriteOnly) || !iconOfSize(size * density).save(&buffer, "PNG") ||
                !written.open(QIODevice::WriteOnly | QIODevice::Truncate) || written.write(png) != png.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            if (density == 1 && size != 22 && size != 64 && size != 128)
                windowsSizes.emplace_back(size, png);
        }
    }
    QFile ico(out.filePath(name + ".ico"));
    if (!ico.open(QIODevice::WriteOnly | QIODevice::Truncate) || ico.write(icoOf(windowsSizes)) < 0) {
        std::fprintf(stderr, "cannot write the Windows icon\n");
        return 1;
    }
    QFile svg(out.filePath(name + ".svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(svgOf(images::launcherIcon()).toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const bool icons = argc == 4 && QByteArray(argv[1]) == "--icons";
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: quarvel_imagegen <output directory>\n"
                             "       quarvel_imagegen --icons <output directory> <name>\n");
        return 2;
    }
    if (icons) {
        const QDir out(QString::fromLocal8Bit(argv[2]));
        if (!QDir().mkpath(out.path())) {
            std::fprintf(stderr, "cannot create %s\n", argv[2]);
            return 1;
        }
        return writeIcons(out, QString::fromLocal8Bit(argv[3]));
    }
    // The pictures' texts are drawn in DejaVu: without it Qt would draw them
    // in another face or, with no fonts at all (the offscreen platform on
    // Windows, given no font folder), as empty boxes.
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Mono"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            std::fprintf(stderr,
                         "quarvel_imagegen: the font %s is not found (Debian: fonts-dejavu-core; on Windows "
                         "QT_QPA_FONTDIR names the folder that holds it)\n",
                         family);
            return 1;
        }
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::pair<QString, std::function<QImage(int)>>> images = {
        {"launcher.png", images::launcherIcon}, {"about.png", images::aboutIcon}, {"toolbar.png", images::toolBarStrip},
        {"splash.png", images::splashPicture},  {"tip.png", images::tipPicture},  {"working.png", images::workingClip},
        {"sorting.png", images::sortingClip},
    };
    QFile qrc(out.filePath("images.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write images.qrc\n");
        return 1;
    }
    QTextStream list(&qrc);
    list << "<RCC>\n  <qresource prefix=\"/quarvel\">\n";
    for (const auto& [name, draw] : images) {
        for (const int scale : {1, 2}) {
            const QString file = scale == 1 ? name : QString(name).replace(".png", "@2x.png");
            if (!draw(scale).save(out.filePath(file), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            list << "    <file>" << file << "</file>\n";
        }
    }
    list << "  </qresource>\n</RCC>\n";
    return 0;
}
