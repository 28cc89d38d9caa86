// The images in the resource file, and the menus as data with their items' texts.
#include "editor/CommandTable.h"
#include "editor_fixture.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "widgets/CAnimationLabel.h"
#include "widgets/QtPrompt.h"
#include "widgets/ResourcePaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

#include "screenshots.h"

using namespace quarvel;
using namespace quarvel::ui;

namespace {

// The image at `scale` times its size on a dialog-grey ground, pixels kept sharp.
QImage enlarged(const QPixmap& pixmap, int scale)
{
    // The size is in the pixmap's own pixels, so the 96 by 15 strip at scale 4 gives 384 by 60. A
    // new QImage holds arbitrary bytes until it is filled, and the opaque fill is what shows
    // through where the pixmap is transparent.
    QImage out(pixmap.size() * scale, QImage::Format_ARGB32);
    out.fill(QColor(212, 208, 200));
    QPainter p(&out);
    p.drawPixmap(out.rect(), pixmap);
    return out;
}

// The image's pixels alone, whatever its format and device pixel ratio.
QImage pixelsOf(const QImage& image)
{
    // Images in different formats do not compare equal even where they look the same, so both
    // sides of a comparison go through here first. The conversion gives an image of its own, so
    // the caller's keeps its ratio.
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// Searches depth first in menu order and returns the first match, or null. The pointer leads into
// the caller's items, so it holds no longer than they do.
const MenuItem* findCommand(const std::vector<MenuItem>& items, int command)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.command == command) {
            return &item;
        }
        if (const MenuItem* inner = findCommand(item.items, command)) {
            return inner;
        }
    }
    return nullptr;
}

// The text of the command's item at place, as the command table gives it.
QString labelOf(int command, Place place)
{
    // The row is dereferenced without a test, so command must be in the command table. The view
    // carries its length and need not end in a zero, so the size goes along to fromUtf8.
    const std::string_view label = labelAt(*findCommandRow(command), place);
    return QString::fromUtf8(label.data(), qsizetype(label.size()));
}

} // namespace

// QtTest runs the private slots in the order declared and calls a slot ending in _data first, to
// fill the rows for its namesake. The class has no fields, so the tests hand each other nothing
// through it.
class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void imagesHaveTheirSizes_data();
    void imagesHaveTheirSizes();
    void toolBarImagesAreDistinctOnGrey();
    void clipsPlayInALoop();
    void windowsIconHoldsTheIconInEachSize();
    void messageBoxesShowTheDesktopThemesIcons();
    void areaEditorMenu_data();
    void areaEditorMenu();
    void menuBarOrderAndSeparators();
    void contextAndSortMenus();
    void screenshots();
};

void ResourcesTest::imagesHaveTheirSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("pixelArt"); // drawn on whole pixels, no curve smoothed
    QTest::newRow("launcher icon") << kLauncherIconPath << QSize(32, 32) << true;
    QTest::newRow("about icon") << kAboutIconPath << QSize(32, 32) << false;
    QTest::newRow("tool bar") << kToolBarStripPath << QSize(96, 15) << false; // the page's outline stays thin
    QTest::newRow("splash") << kSplashPath << QSize(520, 317) << false;
    QTest::newRow("tip") << kTipPicturePath << QSize(40, 53) << false;
    QTest::newRow("working clip") << kWorkingClip.path << QSize(17 * 260, 40) << false;
    QTest::newRow("sorting clip") << kSortingClip.path << QSize(29 * 80, 48) << false;
}

// Each picture at one pixel a point and, for a screen of twice the density,
// drawn at twice the pixels in the same points; Qt takes that drawing, not an
// enlargement of the other, from the picture's icon.
void ResourcesTest::imagesHaveTheirSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, pixelArt);
    const QByteArray name = path.toLatin1();
    const QPixmap plain = loadPixmap(name.constData());
    QCOMPARE(plain.size(), size);
    QCOMPARE(plain.devicePixelRatio(), 1.0);
    const QPixmap doubled = loadPixmap(name.constData(), 2);
    QCOMPARE(doubled.size(), size * 2);
    QCOMPARE(doubled.deviceIndependentSize().toSize(), size);
    // scaled() without a mode picks the nearest pixel, so this is the plain picture with each
    // pixel repeated as a square of two by two.
    const QImage enlargement = pixelsOf(plain.toImage().scaled(size * 2));
    const QImage drawn = pixelsOf(doubled.toImage());
    // The pixel art keeps its pixels, each now a square of four; the rest has finer detail.
    if (pixelArt)
        QCOMPARE(drawn, enlargement);
    else
        QVERIFY(drawn != enlargement);
    // The size is in points, so at ratio 2 the icon has to supply twice as many pixels. For
    // pictures that are not pixel art, equality with drawn also rules out an enlargement, since
    // the two were just shown to differ.
    const QPixmap picked = loadIcon(name.constData()).pixmap(size, 2.0);
    QCOMPARE(pixelsOf(picked.toImage()), drawn);
    QCOMPARE(pixelsOf(loadIcon(name.constData()).pixmap(size, 1.0).toImage()), pixelsOf(plain.toImage()));
}

void ResourcesTest::toolBarImagesAreDistinctOnGrey()
{
    QList<QImage> images;
    for (int i = 0; i < kToolBarImageCount; ++i) {
        const QImage image = pixelsOf(toolBarImage(i).toImage());
        QCOMPARE(image.size(), QSize(16, 15));
        QCOMPARE(image.pixelColor(0, 14), QColor(192, 192, 192)); // the light grey ground
        // Each image meets all those before it, so every pair is compared once. The list is filled
        // in index order, which the second loop relies on.
        for (const QImage& earlier : images) {
            QVERIFY(image != earlier);
        }
        images << image;
    }
    // The strip is 96 pixels wide and a cut 16, so the indexes run from 0 to 5. The first index
    // past the end gives a null pixmap.
    QVERIFY(toolBarImage(6).isNull());
    // Each button's icon holds its image at both densities: the right cut of each strip.
    const QImage doubledStrip = pixelsOf(loadPixmap(kToolBarStripPath, 2).toImage());
    for (int i = 0; i < kToolBarImageCount; ++i) {
        QCOMPARE(pixelsOf(toolBarIcon(i).pixmap(QSize(16, 15), 1.0).toImage()), images[i]);
        const QPixmap doubled = toolBarIcon(i).pixmap(QSize(16, 15), 2.0);
        QCOMPARE(doubled.size(), QSize(32, 30));
        QCOMPARE(pixelsOf(doubled.toImage()), doubledStrip.copy(i * 32, 0, 32, 30));
    }
}

void ResourcesTest::clipsPlayInALoop()
{
    CAnimationLabel clip(kSortingClip, nullptr);
    QCOMPARE(clip.size(), QSize(80, 48));
    QVERIFY(clip.open());
    // The macro runs the event loop while it waits, which lets the clip move on from frame 0; a
    // plain check here would not give it the time.
    QTRY_VERIFY_WITH_TIMEOUT(clip.frame() > 0, 2000);
    QVERIFY(clip.frame() < kSortingClip.frames);
}

// Where the desktop's icon theme has the standard icon of a message box, the
// box shows the theme's, at the theme's sizes.
void ResourcesTest::messageBoxesShowTheDesktopThemesIcons()
{
    quarvel::test::TempDir dir;
    const QDir themes(QString::fromStdString(dir.path()));
    QVERIFY(themes.mkpath(QStringLiteral("desk/32x32/status")));
    dir.write("desk/index.theme", "[Icon Theme]\nName=desk\nDirectories=32x32/status\n\n"
                                  "[32x32/status]\nSize=32\nType=Fixed\n");
    QImage warning(32, 32, QImage::Format_ARGB32);
    warning.fill(Qt::magenta);
    QVERIFY(warning.save(themes.filePath(QStringLiteral("desk/32x32/status/dialog-warning.png"))));
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    // Search paths and theme name belong to the whole process. A failed check returns from the
    // middle of the test, so the guard puts them back on that way out too.
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(theme);
    });
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("desk"));

    QColor shown;
    // Set up before show(), because the box can be looked at only while it is open.
    quarvel::test::WhenModal<QMessageBox> look([&](QMessageBox& box) {
        // The name is the one Qt's own QMessageBox gives its icon label. The centre pixel is
        // enough, since the theme's picture is one solid colour.
        if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            shown = icon->pixmap().toImage().pixelColor(icon->pixmap().rect().center());
    });
    QtPrompt prompt;
    prompt.show({.text = "Careful", .caption = "Quarvel", .icon = MessageIcon::Exclamation});
    QVERIFY(look.ran());
    QCOMPARE(shown, QColor(Qt::magenta));
}

void ResourcesTest::areaEditorMenu_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("grayed");
    QTest::newRow("save") << ids::kCmdSave << "&Save" << false;
    QTest::newRow("export") << ids::kCmdExport << "&Export..." << false;
    QTest::newRow("import") << ids::kCmdImport << "&Import..." << false;
    QTest::newRow("insert") << ids::kCmdInsertEmpty << "&Insert Empty\tIns" << false;
    QTest::newRow("delete") << ids::kCmdDelete << "&Delete Areas\tDel" << false;
    QTest::newRow("clear") << ids::kCmdClear << "&Clear Areas\tBackspace" << false;
    QTest::newRow("global") << ids::kCmdGlobal << "&Global..." << true;
    QTest::newRow("swap") << ids::kCmdSwap << "S&wap Two Areas" << true;
    QTest::newRow("move selected") << ids::kCmdMoveSelected << "&Move Selected" << true;
    QTest::newRow("ascending") << ids::kCmdSortAscending << "&Ascending" << true;
    QTest::newRow("descending") << ids::kCmdSortDescending << "&Descending" << true;
    QTest::newRow("select by level") << ids::kCmdSelectByLevel << "Access &Level..." << false;
    QTest::newRow("stardate") << ids::kCmdStardate << "Today's Star&date..." << false;
    QTest::newRow("about") << ids::kCmdAbout << "&About" << false;
}

void ResourcesTest::areaEditorMenu()
{
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(bool, grayed);
    QVERIFY(findCommand(loadMenu(ids::kAreaEditorMenu).items, command) != nullptr);
    QCOMPARE(labelOf(command, Place::MenuBar), text);
    QCOMPARE(!SelectionState{}.isEnabled(command), grayed); // as the window opens
}

void ResourcesTest::menuBarOrderAndSeparators()
{
    const MenuDefinition& menu = loadMenu(ids::kAreaEditorMenu);
    QStringList bar;
    for (const MenuItem& popup : menu.items) {
        QCOMPARE(popup.kind, MenuItem::Kind::Popup);
        bar << QString::fromStdString(popup.text);
    }
    // Fixes the order of the popups and that there are five, which the indexes 0 and 1 below rely
    // on; a failed comparison leaves the test.
    QCOMPARE(bar, (QStringList{"&File", "&Select", "&Edit", "&Arrange", "&Help"}));
    const std::vector<MenuItem>& file = menu.items[0].items;
    // Separators count as items: 2 commands, a separator, 3 commands, a separator and Exit make 8.
    QCOMPARE(file.size(), size_t(8)); // Save, Reload | Export..., Import..., Restore Previous Version... | Exit
    QCOMPARE(file[2].kind, MenuItem::Kind::Separator);
    QCOMPARE(file[3].command, ids::kCmdExport);
    QCOMPARE(file[4].command, ids::kCmdImport);
    QCOMPARE(file[5].command, ids::kCmdRestoreVersion);
    QCOMPARE(file[6].kind, MenuItem::Kind::Separator);
    const MenuItem& selectBy = menu.items[1].items.back();
    QCOMPARE(selectBy.kind, MenuItem::Kind::Popup);
    QCOMPARE(selectBy.text, std::string("&Select by"));
    QCOMPARE(selectBy.items.size(), size_t(3));
    QVERIFY(loadMenu(4711).items.empty());
}

void ResourcesTest::contextAndSortMenus()
{
    const MenuDefinition& context = loadMenu(ids::kAreaContextMenu);
    QCOMPARE(context.items.size(), size_t(1));
    QStringList texts;
    for (const MenuItem& item : context.items[0].items) {
        // A separator is turned into a dash before labelOf() is reached, because that needs a
        // command with a row in the table.
        texts << (item.kind == MenuItem::Kind::Separator ? QString("-") : labelOf(item.command, Place::ContextMenu));
    }
    QCOMPARE(texts, (QStringList{"Insert", "Delete", "Clear", "Clone", "-", "Properties"}));
    QVERIFY(findCommand(context.items, ids::kCtxProperties) != nullptr);
    const MenuDefinition& sort = loadMenu(ids::kSortPopupMenu);
    QCOMPARE(sort.items.size(), size_t(1));
    QCOMPARE(sort.items[0].items.size(), size_t(2));
    for (int command : {ids::kCmdSortAscending, ids::kCmdSortDescending}) {
        QVERIFY(findCommand(sort.items, command) != nullptr);
        // In the menu bar these two are grayed for a default SelectionState, as
        // areaEditorMenu_data has it; in the sort popup they must be enabled for the argument 1.
        QVERIFY(enabledAt(*findCommandRow(command), Place::SortPopup, 1));
    }
}

// The Windows icon file built into the programs: every size Windows shows,
// each the picture the icon theme gets in that size.
void ResourcesTest::windowsIconHoldsTheIconInEachSize()
{
    const QString dir = QStringLiteral(QUARVEL_ICON_DIR);
    QFile ico(dir + "/org.quarvel.Quarvel.ico");
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray bytes = ico.readAll();
    // The length is given because the literal contains zero bytes and would otherwise end at the
    // first one. The header is checked before the skip below, so it is tested even where Qt cannot
    // read icon files.
    QCOMPARE(bytes.left(6), QByteArray("\0\0\1\0\5\0", 6)); // an icon, five pictures
    if (!QImageReader::supportedImageFormats().contains("ico"))
        QSKIP("this Qt reads no icon files (no ico image format plugin)");
    // readAll() left the file at its end, and the reader starts from the current position.
    ico.seek(0);
    QImageReader reader(&ico, "ico");
    QCOMPARE(reader.imageCount(), 5);
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        sizes << image.width();
        // A width of 48 gives org.quarvel.Quarvel-48.png. A file that cannot be loaded gives a
        // null image, which differs from the icon's picture.
        const QImage png(dir + QStringLiteral("/org.quarvel.Quarvel-%1.png").arg(image.width()));
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 256}));
}

void ResourcesTest::screenshots()
{
    // Nothing here compares pixels; the checks are that the pictures could be saved. The small
    // ones are enlarged four times, so a 32 by 32 icon becomes 128 by 128, and the splash keeps
    // its size.
    QVERIFY(quarvel::test::saveScreenshot(enlarged(loadPixmap(kToolBarStripPath), 4), "toolbar_strip_x4"));
    QVERIFY(quarvel::test::saveScreenshot(enlarged(loadPixmap(kLauncherIconPath), 4), "launcher_icon_x4"));
    QVERIFY(quarvel::test::saveScreenshot(enlarged(loadPixmap(kAboutIconPath), 4), "about_icon_x4"));
    QVERIFY(quarvel::test::saveScreenshot(enlarged(loadPixmap(kTipPicturePath), 4), "tip_picture_x4"));
    QVERIFY(quarvel::test::saveScreenshot(loadPixmap(kSplashPath).toImage(), "splash_picture"));
}

QTEST_MAIN(ResourcesTest)
#include "shell_resources_test.moc"
