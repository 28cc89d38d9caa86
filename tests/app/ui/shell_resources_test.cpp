// The images in the resource file, and the menus as data with their items' texts.
#include "editor/CommandTable.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "widgets/CAnimationLabel.h"
#include "widgets/ResourcePaths.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "screenshots.h"

using namespace quarvel;
using namespace quarvel::ui;

namespace {

// The image at `scale` times its size on a dialog-grey ground, pixels kept sharp.
QImage enlarged(const QPixmap& pixmap, int scale)
{
    QImage out(pixmap.size() * scale, QImage::Format_ARGB32);
    out.fill(QColor(212, 208, 200));
    QPainter p(&out);
    p.drawPixmap(out.rect(), pixmap);
    return out;
}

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
    const std::string_view label = labelAt(*findCommandRow(command), place);
    return QString::fromUtf8(label.data(), qsizetype(label.size()));
}

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    void imagesHaveTheirSizes_data();
    void imagesHaveTheirSizes();
    void toolBarImagesAreDistinctOnGrey();
    void clipsPlayInALoop();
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
    QTest::newRow("launcher icon") << kLauncherIconPath << QSize(32, 32);
    QTest::newRow("about icon") << kAboutIconPath << QSize(32, 32);
    QTest::newRow("tool bar") << kToolBarStripPath << QSize(96, 15);
    QTest::newRow("splash") << kSplashPath << QSize(520, 317);
    QTest::newRow("tip") << kTipPicturePath << QSize(40, 53);
    QTest::newRow("working clip") << kWorkingClip.path << QSize(17 * 260, 40);
    QTest::newRow("sorting clip") << kSortingClip.path << QSize(29 * 80, 48);
}

void ResourcesTest::imagesHaveTheirSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(loadPixmap(path.toLatin1().constData()).size(), size);
}

void ResourcesTest::toolBarImagesAreDistinctOnGrey()
{
    QList<QImage> images;
    for (int i = 0; i < kToolBarImageCount; ++i) {
        const QImage image = toolBarImage(i).toImage();
        QCOMPARE(image.size(), QSize(16, 15));
        QCOMPARE(image.pixelColor(0, 14), QColor(192, 192, 192)); // the light grey ground
        for (const QImage& earlier : images) {
            QVERIFY(image != earlier);
        }
        images << image;
    }
    QVERIFY(toolBarImage(6).isNull());
}

void ResourcesTest::clipsPlayInALoop()
{
    CAnimationLabel clip(kSortingClip, nullptr);
    QCOMPARE(clip.size(), QSize(80, 48));
    QVERIFY(clip.open());
    QTRY_VERIFY_WITH_TIMEOUT(clip.frame() > 0, 2000);
    QVERIFY(clip.frame() < kSortingClip.frames);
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
    QCOMPARE(bar, (QStringList{"&File", "&Select", "&Edit", "&Arrange", "&Help"}));
    const std::vector<MenuItem>& file = menu.items[0].items;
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
        texts << (item.kind == MenuItem::Kind::Separator ? QString("-") : labelOf(item.command, Place::ContextMenu));
    }
    QCOMPARE(texts, (QStringList{"Insert", "Delete", "Clear", "Clone", "-", "Properties"}));
    QVERIFY(findCommand(context.items, ids::kCtxProperties) != nullptr);
    const MenuDefinition& sort = loadMenu(ids::kSortPopupMenu);
    QCOMPARE(sort.items.size(), size_t(1));
    QCOMPARE(sort.items[0].items.size(), size_t(2));
    for (int command : {ids::kCmdSortAscending, ids::kCmdSortDescending}) {
        QVERIFY(findCommand(sort.items, command) != nullptr);
        QVERIFY(enabledAt(*findCommandRow(command), Place::SortPopup, 1));
    }
}

void ResourcesTest::screenshots()
{
    QVERIFY(quarvel::test::saveScreenshot(enlarged(loadPixmap(kToolBarStripPath), 4), "toolbar_strip_x4"));
    QVERIFY(quarvel::test::saveScreenshot(enlarged(loadPixmap(kLauncherIconPath), 4), "launcher_icon_x4"));
    QVERIFY(quarvel::test::saveScreenshot(enlarged(loadPixmap(kAboutIconPath), 4), "about_icon_x4"));
    QVERIFY(quarvel::test::saveScreenshot(enlarged(loadPixmap(kTipPicturePath), 4), "tip_picture_x4"));
    QVERIFY(quarvel::test::saveScreenshot(loadPixmap(kSplashPath).toImage(), "splash_picture"));
}

QTEST_MAIN(ResourcesTest)
#include "shell_resources_test.moc"
