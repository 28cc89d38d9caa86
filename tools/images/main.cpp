// Draws the program's images into a directory, with images.qrc listing them.
#include "Images.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarvel_imagegen <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::pair<QString, std::function<QImage()>>> images = {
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
        if (!draw().save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        list << "    <file>" << name << "</file>\n";
    }
    list << "  </qresource>\n</RCC>\n";
    return 0;
}
