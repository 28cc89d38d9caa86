// The tips file read through DailyTips over arbitrary file contents, from an
// arbitrary stored position. The tips shown, call after call, are those of a
// plain model: the text from the position (CR LF as LF, up to a Ctrl-Z) cut
// into lines and pieces of kTipPieceLength, the pieces that are comments
// passed over, then round from the file's start; and a DailyTips made anew
// from the position the last one stored goes on with the tip that would have
// come next.
//
// Input: two bytes of position (0xFF.. for a position the file cannot seek
// to), a byte of flags (the low four bits: how many more tips are asked for;
// 0x80: the stored time stamp is another file's, so the search starts over),
// then the file.
#include "FuzzScratch.h"
#include "app/DailyTips.h"
#include "app/Profile.h"
#include "app/TipsFile.h"
#include "res/Texts.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace profile = quarvel::profile;

class Settings : public quarvel::SettingsStore {
public:
    int readInt(std::string_view section, std::string_view entry, int defaultValue) const override
    {
        const std::string text = readText(section, entry, "-");
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
    }
    std::string readText(std::string_view section, std::string_view entry,
                         std::string_view defaultValue = {}) const override
    {
        const auto found = m_values.find(key(section, entry));
        return found == m_values.end() ? std::string(defaultValue) : found->second;
    }
    void writeInt(std::string_view section, std::string_view entry, int value) override
    {
        m_values[key(section, entry)] = std::to_string(value);
    }
    void writeText(std::string_view section, std::string_view entry, std::string_view value) override
    {
        m_values[key(section, entry)] = std::string(value);
    }

private:
    static std::string key(std::string_view section, std::string_view entry)
    {
        return std::string(section) + "/" + std::string(entry);
    }
    std::map<std::string, std::string> m_values;
};

class Prompt : public quarvel::UserPrompt {
public:
    quarvel::MessageAnswer show(const quarvel::Message&) override
    {
        ++shown;
        return quarvel::MessageAnswer::Ok;
    }
    void beep() override {}
    int shown = 0;
};

// The pieces DailyTips reads from byte offset `from` of the file to its end.
std::vector<std::string> piecesFrom(std::string_view file, std::size_t from)
{
    std::string_view raw = file.substr(std::min(from, file.size()));
    raw = raw.substr(0, raw.find('\x1A'));
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue; // the LF that follows stands for the pair
        text += raw[i];
    }
    std::vector<std::string> pieces;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t lineEnd = text.find('\n', pos);
        const std::size_t lineLength = lineEnd == std::string::npos ? text.size() - pos : lineEnd - pos + 1;
        const std::size_t length = std::min(lineLength, quarvel::kTipPieceLength);
        pieces.push_back(text.substr(pos, length));
        pos += length;
    }
    return pieces;
}

bool isTip(const std::string& piece)
{
    return std::string_view(" \t\n;").find(piece.front()) == std::string_view::npos;
}

// The search over the pieces, from the first position and then round.
class TipModel {
public:
    TipModel(std::vector<std::string> first, std::vector<std::string> whole)
        : m_pieces(std::move(first)), m_whole(std::move(whole))
    {
    }
    // The next tip, or none when the search ends (for good).
    std::optional<std::string> next()
    {
        if (m_ended)
            return std::nullopt;
        bool wentRound = false;
        for (;;) {
            if (m_at == m_pieces.size()) {
                if (wentRound) {
                    m_ended = true;
                    return std::nullopt;
                }
                m_pieces = m_whole;
                m_at = 0;
                wentRound = true;
                continue;
            }
            const std::string& piece = m_pieces[m_at++];
            if (isTip(piece))
                return piece;
        }
    }
    bool ended() const { return m_ended; }

private:
    std::vector<std::string> m_pieces;
    std::vector<std::string> m_whole;
    std::size_t m_at = 0;
    bool m_ended = false;
};

void checkShown(const quarvel::DailyTips& tips, const std::optional<std::string>& expected)
{
    if (expected ? tips.tipText() != *expected || !tips.canShowNextTip()
                 : tips.tipText() != quarvel::texts::kNoTipsInFile || tips.canShowNextTip())
        std::abort();
    if (expected && (expected->empty() || expected->size() > quarvel::kTipPieceLength ||
                     expected->find('\x1A') != std::string::npos))
        std::abort();
}

struct Scratch {
    quarvel::fuzz::ScratchDir dir{"quarvel-fuzz-tips"};
    quarvel::fuzz::ScratchFile file{dir, quarvel::kTipsFileName};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    static Scratch scratch;
    const std::string_view file(reinterpret_cast<const char*>(data + 3), size - 3);
    scratch.file.rewrite(file.data(), file.size());
    const int raw = data[0] << 8 | data[1];
    const bool stale = (data[2] & 0x80) != 0;
    const int calls = data[2] & 0x0F;
    const int position = raw >= 0xFF00 ? -1 : raw % static_cast<int>(file.size() + 2);

    auto opened = quarvel::openTipsFile({scratch.file.path()});
    if (!opened || opened->path != scratch.file.path())
        std::abort();
    const std::string stamp = opened->timeStamp;
    Settings settings;
    Prompt prompt;
    settings.writeText(profile::kTipSection, profile::kTipTimeStamp, stale ? "another file" : stamp);
    settings.writeInt(profile::kTipSection, profile::kTipFilePos, position);

    // A stale stamp starts at the file's start; a position that cannot be
    // sought to says so and leaves the first search to "Next Tip".
    const bool seekFails = !stale && position < 0;
    const std::size_t start = stale || seekFails ? 0 : static_cast<std::size_t>(position);
    TipModel model(piecesFrom(file, start), piecesFrom(file, 0));
    {
        quarvel::DailyTips tips(settings, prompt, std::move(opened));
        if (settings.readText(profile::kTipSection, profile::kTipTimeStamp) != stamp ||
            prompt.shown != (seekFails ? 1 : 0))
            std::abort();
        if (seekFails) {
            if (!tips.tipText().empty() || !tips.canShowNextTip())
                std::abort();
        } else {
            checkShown(tips, model.next());
        }
        for (int i = 0; i < calls && tips.canShowNextTip(); ++i) {
            tips.showNextTip();
            checkShown(tips, model.next());
        }
    }
    const int stored = settings.readInt(profile::kTipSection, profile::kTipFilePos, -1);
    if (stored < 0 || static_cast<std::size_t>(stored) > file.size())
        std::abort();
    if (model.ended())
        return 0;
    // The next start goes on where this one stopped.
    quarvel::DailyTips again(settings, prompt, quarvel::openTipsFile({scratch.file.path()}));
    checkShown(again, model.next());
    return 0;
}
