/*
 * Builds the whole listing in memory as one byte string and leaves writing it to the caller.
 * renderListing puts optional header, comment and marker lines first, then one entry per file in
 * table order, and the end-of-file junk last. Each entry picks one of three column layouts from
 * the area's style flags and wraps its description under the first line. Texts are converted to
 * the OEM page before they are measured, so widths count stored bytes. The line end is chosen once
 * and handed to the helpers.
 */
#include "ListingWriter.h"

#include "areas/CodePage.h"

#include <cctype>
#include <cstdio>

namespace quarvel::demo {

namespace {

std::string oem(const CodePages& pages, const char* utf8)
{
    return pages.ansiToOem(pages.utf8ToAnsi(utf8));
}

// For 5 March 1994, format 1 gives 05/03/94, format 2 gives 94/03/05, and any other value gives
// 03-05-94 with dashes.
std::string dateText(const DemoFile& file, int dateFormat)
{
    char text[16];
    const int yy = file.year % 100;
    if (dateFormat == 1)
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", file.day, file.month, yy);
    else if (dateFormat == 2)
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", yy, file.month, file.day);
    else
        std::snprintf(text, sizeof text, "%02d-%02d-%02d", file.month, file.day, yy);
    return text;
}

// Splits a description into lines of at most width characters at spaces.
std::vector<std::string> wrap(const std::string& text, std::size_t width)
{
    // Starts with one empty line, so an empty text still yields a line and callers may read
    // lines[0].
    std::vector<std::string> lines(1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 counts the joining space. A word longer than width is not split; it gets a line to
        // itself.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
            lines.emplace_back();
        if (!lines.back().empty())
            lines.back() += ' ';
        lines.back() += word;
        start = end + 1;
    }
    return lines;
}

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.resize(width, ' ');
    return text;
}

std::string entryLines(const DemoArea& area, const DemoFile& file, const CodePages& pages, const std::string& eol)
{
    std::string name = file.name;
    if (area.style & kLowerCase) {
        // The cast matters because tolower is undefined for negative char values.
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string description = oem(pages, file.description);
    std::string first;
    std::string indent;
    std::size_t width = 60;
    // kTabbed wins when kNameDescription is set as well.
    if (area.style & kTabbed) {
        first = name + "\t";
        indent = "\t";
    } else if (area.style & kNameDescription) {
        first = padded(name, 13);
        indent = std::string(13, ' ');
    } else {
        char size[16];
        std::snprintf(size, sizeof size, "%9lu", static_cast<unsigned long>(file.size));
        first = padded(name, 12) + " " + size + "  " + dateText(file, area.dateFormat) + "  ";
        // Continuation text lines up with the description: a name of up to 12 characters makes
        // first 34 long, so the indent is 32 spaces plus the bar and a space. With 44 for the
        // text, lines reach 78 columns, as wide as the header rules.
        indent = std::string(first.size() - 2, ' ') + "| ";
        width = 44;
    }
    const std::vector<std::string> lines = wrap(description, width);
    std::string out = first + lines[0] + eol;
    for (std::size_t i = 1; i < lines.size(); ++i)
        out += indent + lines[i] + eol;
    return out;
}

std::string headerLines(const DemoArea& area, const CodePages& pages, const std::string& eol)
{
    const std::string title = area.name ? oem(pages, area.name) : std::string("Deleted area");
    std::string out = std::string(78, '\xCD') + eol;
    out += "   " + title + eol;
    out += "   Name            Size  Date      Description" + eol;
    out += std::string(78, '\xC4') + eol;
    return out;
}

} // namespace

std::string renderListing(const DemoArea& area, const CodePages& pages)
{
    const std::string eol = (area.style & kCrLf) ? "\r\n" : "\n";
    std::string out;
    if (area.style & kHeader)
        out += headerLines(area, pages, eol);
    if (area.style & kComments)
        out += "; Files of this area. Please describe your uploads." + eol + ";" + eol;
    if (area.style & kPlusBang)
        out += "! Files marked free do not count against your ratio" + eol;
    for (std::size_t i = 0; i < area.files.size(); ++i) {
        // The marker goes before the middle entry: with 5 files, before index 2. A single file
        // gets none, because i > 0 fails.
        if ((area.style & kPlusBang) && i == area.files.size() / 2 && i > 0)
            out += "+ Older files" + eol;
        out += entryLines(area, area.files[i], pages, eol);
        if (area.style & kBlankLines)
            out += eol;
    }
    if (area.style & kNoFinalNewline)
        out.resize(out.size() - eol.size());
    if (area.style & kCtrlZJunk) {
        // A DOS editor's end-of-file mark; what lies behind it is never read.
        out += '\x1A';
        out += "JUNK.ZIP      1200  01-01-90  left behind the end-of-file mark" + eol;
        // The explicit length is needed because the bytes begin with a NUL, which would otherwise
        // end the string at once.
        out += std::string("\x00\x01\xFE\xFF", 4);
    }
    return out;
}

} // namespace quarvel::demo
