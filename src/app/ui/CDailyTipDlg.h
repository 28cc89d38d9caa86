#pragma once
// "Tip of the Day": one tip of quarvel.tip at a time in a white panel under
// the light bulb and "Did you know...", the check box "&Show Tips on
// StartUp", "&Next Tip" and "&Close". Building the object reads the profile
// and the first tip (see DailyTips); Close stores the check box, Esc and the
// close box store nothing; the position is stored when the object goes.
#include "app/DailyTips.h"
#include "areas/CodePage.h"

#include <QDialog>
#include <QMargins>

#include <string>
#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace quarvel::ui {

class CDailyTipDlg : public QDialog {
    Q_OBJECT
public:
    // prompt: where trouble with the tips file is told; pages: the code pages
    // of a tip that is not UTF-8; tipsFiles: where quarvel.tip is looked for,
    // in order.
    CDailyTipDlg(SettingsStore& settings, UserPrompt& prompt, const CodePages& pages, QWidget* parent = nullptr,
                 const std::vector<std::string>& tipsFiles = defaultTipsFiles());

    // The current directory, then beside the program.
    static std::vector<std::string> defaultTipsFiles();

    // The profile's show-at-start-up setting, as it was when the object was built.
    bool showAtStartup() const { return m_tips.showAtStartup(); }
    QString tipText() const;
    QCheckBox* startupBox() const { return m_startupBox; }
    QPushButton* nextButton() const { return m_nextButton; }
    QPushButton* closeButton() const { return m_closeButton; }

public slots:
    void accept() override; // "&Close"
    void showNextTip();     // "&Next Tip"

private:
    void showTip();
    void fitPanelTo(const QString& text);

    CodePages m_pages;
    DailyTips m_tips;
    QWidget* m_panel = nullptr;
    QMargins m_textMargins; // of the tip box within the panel
    QPlainTextEdit* m_tipText = nullptr;
    QCheckBox* m_startupBox = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace quarvel::ui

using quarvel::ui::CDailyTipDlg;
