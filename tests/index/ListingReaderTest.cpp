/*
 * Writes small and very large listings to a temporary folder and checks the line heads the reader
 * gives back. A reader is opened on a file and then asked for heads until nextLine returns false.
 * A head is the start of its line, at most kListingLineHeadSize bytes, however long the line is.
 * The later tests aim at state that outlives a single step: a line end split between two blocks,
 * and a second file opened on the same reader.
 */
#include "index/ListingReader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvel {
namespace {

using namespace std::string_literals;

std::vector<std::string> readHeads(const std::string& bytes)
{
    test::TempDir dir;
    dir.write("FILES.BBS", bytes);
    ListingReader reader;
    EXPECT_TRUE(reader.open(dir.file("FILES.BBS")));
    std::vector<std::string> heads;
    std::string_view head;
    // The view owns no bytes, so each head is copied before the next call. A false return ends the
    // loop, and the status check below makes sure that no error was the cause.
    while (reader.nextLine(head))
        heads.emplace_back(head);
    EXPECT_TRUE(reader.status().ok()) << reader.status().message();
    return heads;
}

struct LineCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> heads;
};

TEST(ListingReader, SplitsLinesAtLfAndCrLfAndStopsAtCtrlZ)
{
    // In "a\r\r\nb" just the CR directly before the LF belongs to the line end, so the head keeps
    // the first one. The long line is cut after 16 bytes, and its rest does not turn up as a line
    // of its own.
    const LineCase cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"a lone CR is a byte of its line", "a\rb\r\nc\rd", {"a\rb", "c\rd"}},
        {"CR then CR LF", "a\r\r\nb", {"a\r", "b"}},
        {"empty lines", "a\n\n\r\n\nb\n", {"a", "", "", "", "b"}},
        {"no final line end", "a\nlast", {"a", "last"}},
        {"empty file", "", {}},
        {"Ctrl-Z ends the file", "a\nb\x1A\nbehind\n", {"a", "b"}},
        {"Ctrl-Z first",
         "\x1A"
         "a\n",
         {}},
        {"Ctrl-Z after a line end", "a\r\n\x1A", {"a"}},
        {"NUL bytes are line bytes", "a\0b\nc\n"s, {"a\0b"s, "c"}},
        {"head of a long line", "0123456789abcdefghij rest\nx\n", {"0123456789abcdef", "x"}},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(readHeads(c.bytes), c.heads) << c.what;
}

TEST(ListingReader, LinesOfMegabytesAndLineEndsAcrossBlocks)
{
    // A multi-megabyte line, a CR LF pair split between two blocks, a Ctrl-Z
    // in a later block.
    std::string bytes = "LONGLINE.ZIP " + std::string(5 * 1024 * 1024, 'x') + "\r\n";
    // With r bytes in the last block, kListingBufferSize - r - 1 bytes of filler make the CR the
    // last byte of that block and the LF the first of the next. The filler must also be at least
    // kListingLineHeadSize long for heads[1] to hold.
    bytes += std::string(kListingBufferSize - bytes.size() % kListingBufferSize - 1, 'y') + "\r\nNEXT.ZIP\n";
    bytes += std::string(kListingBufferSize, 'z') + "\nLAST.ZIP\x1A" + "BEHIND.ZIP\n";
    const std::vector<std::string> heads = readHeads(bytes);
    // Five heads, with the 'z' line as heads[3], show that nothing behind the Ctrl-Z came through.
    ASSERT_EQ(heads.size(), 5u);
    EXPECT_EQ(heads[0], "LONGLINE.ZIP xxx");
    EXPECT_EQ(heads[1], std::string(kListingLineHeadSize, 'y'));
    EXPECT_EQ(heads[2], "NEXT.ZIP");
    EXPECT_EQ(heads[4], "LAST.ZIP");
}

TEST(ListingReader, IsReusableAcrossFiles)
{
    test::TempDir dir;
    // The first file ends in a bare CR and the second starts with an LF, so a CR remembered across
    // open would swallow the second file's empty first line.
    dir.write("ONE.BBS", "one\ntwo\r");
    dir.write("TWO.BBS", "\nthree\n");
    ListingReader reader;
    std::string_view head;
    ASSERT_TRUE(reader.open(dir.file("ONE.BBS")));
    while (reader.nextLine(head)) {
    }
    ASSERT_TRUE(reader.open(dir.file("TWO.BBS")));
    ASSERT_TRUE(reader.nextLine(head));
    EXPECT_EQ(head, ""); // the LF is a line of its own, not the end of ONE.BBS's CR
    ASSERT_TRUE(reader.nextLine(head));
    EXPECT_EQ(head, "three");
}

} // namespace
} // namespace quarvel
