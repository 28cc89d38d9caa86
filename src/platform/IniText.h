#pragma once
// A settings file's text as a profile keeps it: "[Section]" lines and
// "Entry=value" lines under them, names matched without regard to ASCII case.
// A value is the rest of its line after the first '=', so it may hold ';',
// '\', '=' and quotes as they are ("Drives=C=/srv/c;\\SERVER\FILES=/mnt/f").
// Blanks around a value are not part of it, and one pair of quotes around it
// is taken off, as Windows reads a profile; a value that would lose either is
// written inside quotes. A change rewrites only the line of its entry (or
// adds one): comments, other entries and their line ends stay byte for byte.
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class IniText {
public:
    IniText() = default;
    explicit IniText(std::string_view text);

    // The value of the first entry of that name in the first section of
    // that name that holds it; false when there is none.
    bool find(std::string_view section, std::string_view entry, std::string& value) const;
    // Sets the entry, adding it (and its section, at the end) when missing.
    // False, changing nothing, for a value no line can hold: one with a line
    // break or a NUL.
    bool set(std::string_view section, std::string_view entry, std::string_view value);

    std::string text() const;

    static bool keepable(std::string_view value);

private:
    struct Line {
        std::string content; // without its end
        std::string end;     // "\n", "\r\n", or "" for a last line without one
    };
    // The line of the entry, or -1; section: the last line of the first
    // block of that section (-1 for none).
    int entryLine(std::string_view section, std::string_view entry, int* sectionEnd) const;
    std::string newLineEnd() const;

    std::vector<Line> m_lines;
};

} // namespace quarvel
