#pragma once
// The tip of the day without its window: the profile's "Tip" entries, the
// tips file, and the search for the next tip. Everything is read when the
// object is built, before any window exists, so that the launcher can look at
// showAtStartup() without showing a tip; the position is stored when the
// object goes, shown or not.
//
// A tip is one line of the file, read in pieces of at most kTipPieceLength
// characters (each piece counts as a line of its own), its line end kept
// when the line fitted. Lines that begin with a blank, a tab or ';' and empty
// lines are never shown: they hold comments and indented text.
#include "app/TipsFile.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quarvel {

inline constexpr std::size_t kTipPieceLength = 999;

class DailyTips {
public:
    // file: the opened tips file, or none when no candidate opened.
    DailyTips(SettingsStore& settings, UserPrompt& prompt, std::optional<OpenTipsFile> file);
    ~DailyTips(); // writes "FilePos"
    DailyTips(const DailyTips&) = delete;
    DailyTips& operator=(const DailyTips&) = delete;

    // "StartUp" as it was when the object was built.
    bool showAtStartup() const { return m_showAtStartup; }
    // The current tip as the file holds it, or the text that stands for one.
    const std::string& tipText() const { return m_tipText; }
    bool hasTipsFile() const { return m_file.has_value(); }
    // False without a tips file, and once a search has ended without a tip.
    bool canShowNextTip() const { return m_file && !m_searchEnded; }

    // "&Next Tip": the next tip becomes tipText().
    void showNextTip();
    // "&Close": stores the check box ("StartUp" 0 when checked, 1 when not).
    void storeShowAtStartup(bool show);

    // Reads the next tip from the file's position into tip, going round to the
    // start at the end of the file. The search ends, for good, after one full
    // pass over a file that holds no tip, and when the file cannot be read
    // from its start again (strings::kTipsFileTrouble): tip is left as it
    // was, tipText() says why, and canShowNextTip() is false.
    bool nextTip(std::string& tip);

private:
    bool readPiece(std::string& piece);
    void endSearch(const std::string& why);
    void showReadTrouble();

    SettingsStore& m_settings;
    UserPrompt& m_prompt;
    std::optional<OpenTipsFile> m_file;
    bool m_showAtStartup = true;
    bool m_searchEnded = false;
    std::string m_tipText;
};

} // namespace quarvel
