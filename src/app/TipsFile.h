#pragma once
// The tips file, quarvel.tip: where it is looked for, and the file read as
// text. A line read from it is one tip; see DailyTips for which lines count.
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarvel {

inline constexpr const char* kTipsFileName = "quarvel.tip";

// The open tips file as text: CR LF reads as one '\n', and a Ctrl-Z ends the
// text, as for the DOS and Windows editors such files come from.
class TipsStream {
public:
    virtual ~TipsStream() = default;
    virtual int get() = 0;              // the next character, or -1 at the end and on a read error
    virtual bool seek(long offset) = 0; // from the start of the file
    virtual long tell() const = 0;      // -1 when the position cannot be had
};

struct OpenTipsFile {
    std::unique_ptr<TipsStream> stream;
    std::string timeStamp; // formatTimeStamp of the file's change time
    std::string path;
};

// Where the tips file is looked for, in order: the bare name (the current
// directory), then in each folder given that is not empty: the user's data
// folder, the install prefix's data folder (share/quarvel), the program's.
struct TipsFolders {
    std::string userData;
    std::string prefixData;
    std::string program;
};
std::vector<std::string> tipsFileCandidates(const TipsFolders& folders);

// The first candidate that is a regular file and opens for reading.
std::optional<OpenTipsFile> openTipsFile(const std::vector<std::string>& candidates);

// The C library's fixed form of a local time without its line end, as
// "Wed Jun 30 21:49:08 1993"; empty for a time it cannot render.
std::string formatTimeStamp(std::time_t time);

} // namespace quarvel
