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
#include "editor_fixture.h"
#include "props/ui/CEditCurrentSheet.h"
#include "props/ui/CGlobalEditDlg.h"
#include "select/ui/CSelectGroupDlg.h"
#include "select/ui/CSelectLevelDlg.h"
#include "select/ui/CSelectTypeDlg.h"

#include <QString>
#include <QTabWidget>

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

} // namespace quarvel::test
