/*
 * Searches the tips file for the next tip and remembers its place between runs. The constructor
 * seeks to the stored offset and takes a first tip, showNextTip carries on from there, and the
 * destructor stores where reading stopped. The stream's own position is the cursor, so an extra
 * read or seek would change the next tip. The settings store is held by reference and must outlive
 * the object.
 */
#include "app/DailyTips.h"

#include "app/Profile.h"
#include "res/Strings.h"
#include "res/Texts.h"

#include <climits>
#include <utility>

namespace quarvel {

DailyTips::DailyTips(SettingsStore& settings, UserPrompt& prompt, std::optional<OpenTipsFile> file)
    : m_settings(settings), m_prompt(prompt), m_file(std::move(file))
{
    m_showAtStartup = m_settings.readInt(profile::kTipSection, profile::kTipStartUp, 0) == 0;
    int position = m_settings.readInt(profile::kTipSection, profile::kTipFilePos, 0);
    if (!m_file) {
        m_tipText = loadString(strings::kTipsFileMissing);
        return;
    }
    // A changed file starts over at its first tip.
    if (m_settings.readText(profile::kTipSection, profile::kTipTimeStamp) != m_file->timeStamp) {
        position = 0;
        m_settings.writeText(profile::kTipSection, profile::kTipTimeStamp, m_file->timeStamp);
    }
    // A failed seek leaves the tip text empty and the search open, so showNextTip can still look
    // for a tip.
    if (!m_file->stream->seek(position)) {
        showReadTrouble();
        return;
    }
    showNextTip();
}

DailyTips::~DailyTips()
{
    if (!m_file)
        return;
    // A position that does not fit the entry starts the next search over.
    const long position = m_file->stream->tell();
    m_settings.writeInt(profile::kTipSection, profile::kTipFilePos,
                        position >= 0 && position <= INT_MAX ? static_cast<int>(position) : 0);
}

void DailyTips::showNextTip()
{
    if (!canShowNextTip())
        return;
    std::string tip;
    // On failure endSearch has already set the text, so it must not be overwritten here.
    if (nextTip(tip))
        m_tipText = std::move(tip);
}

void DailyTips::storeShowAtStartup(bool show)
{
    m_settings.writeInt(profile::kTipSection, profile::kTipStartUp, show ? 0 : 1);
}

bool DailyTips::nextTip(std::string& tip)
{
    if (!m_file)
        return false;
    std::string piece;
    bool wentRound = false;
    for (;;) {
        // An empty file fails here twice, before and after the seek to 0, and so ends the search
        // instead of looping.
        if (!readPiece(piece)) {
            if (wentRound) {
                endSearch(texts::tr(texts::kNoTipsInFile));
                return false;
            }
            if (!m_file->stream->seek(0)) {
                showReadTrouble();
                endSearch(loadString(strings::kTipsFileTrouble));
                return false;
            }
            wentRound = true;
            continue;
        }
        // front() needs a non-empty piece, which readPiece returning true ensures.
        const char first = piece.front();
        if (first == ' ' || first == '\t' || first == '\n' || first == ';')
            continue;
        tip = std::move(piece);
        return true;
    }
}

bool DailyTips::readPiece(std::string& piece)
{
    piece.clear();
    // A line of 998 characters fits with its '\n'. One of 999 fills the piece, and its '\n'
    // becomes the next piece, which nextTip skips.
    while (piece.size() < kTipPieceLength) {
        const int c = m_file->stream->get();
        if (c < 0)
            break;
        piece += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    return !piece.empty();
}

void DailyTips::endSearch(const std::string& why)
{
    m_searchEnded = true;
    m_tipText = why;
}

void DailyTips::showReadTrouble()
{
    m_prompt.show(Message{strings::kTipsFileTrouble, loadString(strings::kTipsFileTrouble),
                          loadString(strings::kMessageCaption), MessageIcon::Exclamation, MessageButtons::Ok,
                          MessageAnswer::Ok});
}

} // namespace quarvel
