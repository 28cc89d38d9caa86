// Draws the program's images into a directory, each as name.png and, drawn
// at twice the size for screens of twice the density, name@2x.png, with
// images.qrc listing them; with --icons, the program's icon in the sizes of
// the desktop's icon theme (name-SIZE.png, and name-SIZE@2x.png at twice the
// pixels) and as a scalable picture, for the installed program.
#include "Images.h"

#include <QDir>
#include <QFile>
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

// name-SIZE.png and name-SIZE@2x.png for each size of the icon theme, and name.svg.
int writeIcons(const QDir& out, const QString& name)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        for (const int density : {1, 2}) {
            const QString file = name + "-" + QString::number(size) + (density == 2 ? "@2x" : "") + ".png";
            if (!iconOfSize(size * density).save(out.filePath(file), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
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
