#pragma once
// Every dialog of the desktop editor beside the File Areas window, each built
// as the program builds it and handed to visit(name, dialog) in turn (the
// property sheet once a page): the tests that walk every window (names for a
// screen reader, mnemonics, layouts in every language) share this one list,
// so that a new dialog is added once.
#include "app/ui/CAboutBox.h"
#include "app/ui/CDailyTipDlg.h"
#include "app/ui/CLauncherDlg.h"
#include "editor/ui/CFindDlg.h"
#include "editor/ui/CRestoreVersionDlg.h"
#include "editor_fixture.h"
#include "props/ui/CEditCurrentSheet.h"
#include "props/ui/CGlobalEditDlg.h"
#include "select/ui/CSelectGroupDlg.h"
#include "select/ui/CSelectLevelDlg.h"
#include "select/ui/CSelectTypeDlg.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTabWidget>
#include <QTreeWidget>

#include <optional>

namespace quarvel::test {

template <class Visit> void visitEveryDialog(EditorWindow& w, Visit&& visit)
{
    ui::CFindDlg find(CodePages::defaults(), &w.dlg());
    visit(QStringLiteral("Find"), find);

    AreaSheetRequest request;
    request.caption = "Alpha";
    request.groups = std::vector<std::string>{"Games"};
    ui::CEditCurrentSheet sheet(request, w.prompt(), CodePages::defaults());
    sheet.show();
    for (int page = 0; page < sheet.tabs()->count(); ++page) {
        sheet.tabs()->setCurrentIndex(page);
        visit(QStringLiteral("Edit Current / ") + sheet.tabs()->tabText(page), sheet);
    }
    sheet.hide();

    ui::CGlobalEditDlg global({"Games"}, w.prompt(), CodePages::defaults());
    visit(QStringLiteral("Global Area Editor"), global);
    ui::CSelectGroupDlg group({"Games"}, CodePages::defaults(), &w.dlg());
    visit(QStringLiteral("Select by Group"), group);
    ui::CSelectLevelDlg level(w.prompt(), &w.dlg());
    visit(QStringLiteral("Select by Access Level"), level);
    ui::CSelectTypeDlg type(&w.dlg());
    visit(QStringLiteral("Select by Type"), type);

    FindMemory findMemory;
    const CodePages pages = CodePages::defaults();
    ui::CLauncherDlg launcher(ui::DesktopServices{w.prompt(), w.settings(), findMemory, pages}, false);
    visit(QStringLiteral("Launcher"), launcher);
    ui::CDailyTipDlg tip(w.settings(), w.prompt(), CodePages::defaults(), nullptr, {w.dir().file("quarvel.tip")});
    visit(QStringLiteral("Tip of the Day"), tip);
    ui::CAboutBox about;
    visit(QStringLiteral("About"), about);
}

// The dialogs the File Areas window opens for a command of its menu: Qt's
// folder chooser of Add Areas from Folders (handed to chooser) and the
// options after it, and the list of Restore Previous Version, on a board
// that keeps two versions (QUARVEL.P01 and P02 are written into w's folder).
// Each is visited while it is open. True when both were shown, the list with
// its two versions.
template <class Visit, class Chooser> bool visitMenuDialogs(EditorWindow& w, Visit&& visit, Chooser&& chooser)
{
    bool optionsShown = false;
    {
        std::optional<WhenModal<QDialog>> options;
        const WhenModal<QFileDialog> folder([&](QFileDialog& dialog) {
            chooser(QStringLiteral("Add Areas folder"), dialog);
            options.emplace([&](QDialog& shown) {
                visit(QStringLiteral("Add Areas from Folders"), shown);
                optionsShown = true;
            });
            dialog.setDirectory(QString::fromStdString(w.dir().path()));
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->clear();
            static_cast<QDialog&>(dialog).accept();
        });
        w.menuAction("addFolderAreasAction")->trigger();
    }

    w.dir().write("QUARVEL.P01", w.dir().read("QUARVEL.PRO"));
    const TempDir older;
    w.dir().write("QUARVEL.P02", writeAreaFile(older, {"Alpha", "Bravo", "Charlie"}));
    bool versionsShown = false;
    {
        const WhenModal<ui::CRestoreVersionDlg> versions([&](ui::CRestoreVersionDlg& dialog) {
            visit(QStringLiteral("Restore Previous Version"), dialog);
            versionsShown = dialog.findChild<QTreeWidget*>(QStringLiteral("versionList"))->topLevelItemCount() == 2;
            dialog.reject();
        });
        w.menuAction("restoreVersionAction")->trigger();
    }
    return optionsShown && versionsShown;
}

} // namespace quarvel::test
