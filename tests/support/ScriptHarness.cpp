/*
 * Runs a script through the real ScriptRunner over string streams and hands back its two outputs
 * and its exit code. The area file is put in the folder before the runner exists, so the script
 * finds it from its first line on. The other helpers give a test its expected values: a printed
 * line to compare with the output, and the area file cut into records.
 */
#include "support/ScriptHarness.h"

#include "areas/CodePage.h"
#include "script/ScriptRunner.h"

#include <sstream>

namespace quarvel::test {

namespace {

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

ScriptRun runScript(const TempDir& dir, const ScriptFixture& fixture, const std::string& script)
{
    if (!fixture.noFile)
        writeAreaFile(dir, fixture.areas);
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(dir.path(), out, err);
    ScriptRun run;
    run.exitCode = runner.run(in);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string printLine(const std::string& rows, int caret, int anchor, int find, bool dirty)
{
    std::string json = "{\"rows\":[";
    std::istringstream parts(rows);
    std::string part;
    bool first = true;
    while (std::getline(parts, part, '|')) {
        part = trim(part);
        // Empty parts are skipped, so an empty rows gives an empty array.
        if (part.empty())
            continue;
        const bool selected = part[0] == '*';
        if (selected)
            part.erase(0, 1);
        // Split at the last colon, so the text may hold colons itself: "A:B:2" is the text "A:B"
        // from source 2.
        const auto colon = part.rfind(':');
        std::string text = part.substr(0, colon);
        if (text == "~")
            text = CodePages::defaults().ansiToUtf8(kEmptyDefinitionText);
        json += first ? "" : ",";
        json += "{\"text\":\"" + text + "\",\"sourceIndex\":" + part.substr(colon + 1) +
                ",\"selected\":" + (selected ? "true" : "false") + "}";
        first = false;
    }
    json += "],\"caret\":" + std::to_string(caret) + ",\"anchorIndex\":" + std::to_string(anchor) +
            ",\"findPosition\":" + std::to_string(find) + ",\"dirty\":" + (dirty ? "1" : "0") + "}\n";
    return json;
}

std::vector<std::string> readRecords(const TempDir& dir)
{
    const std::string bytes = dir.read("QUARVEL.PRO");
    std::vector<std::string> records;
    // A partial record at the end of the file is left out.
    for (std::size_t at = 0; at + kAreaRecordSize <= bytes.size(); at += kAreaRecordSize)
        records.push_back(bytes.substr(at, kAreaRecordSize));
    return records;
}

} // namespace quarvel::test
