#pragma once
// Runs File Areas scripts against a QUARVEL.PRO in a fresh directory, and
// writes the expected `print` line from a short description.
#include "support/TempDir.h"

#include <string>
#include <vector>

namespace quarvel::test {

struct ScriptRun {
    std::string out;
    std::string err;
    int exitCode = -1;
};

// No areas and noFile: the directory has no QUARVEL.PRO at all.
struct ScriptFixture {
    std::vector<std::string> areas; // OEM names, "" for an empty definition
    bool noFile = false;
};

ScriptRun runScript(const TempDir& dir, const ScriptFixture& fixture, const std::string& script);

// The print line for rows written "TEXT:SOURCE" and separated by '|', a
// leading '*' for a selected row and "~" for the empty-definition marker:
// printLine("A:0 | *B:1", 1, 1, 1, true).
std::string printLine(const std::string& rows, int caret, int anchor, int find, bool dirty);

// The records of QUARVEL.PRO in dir.
std::vector<std::string> readRecords(const TempDir& dir);

// Names parameterised cases by their name member.
struct CaseName {
    template <class Info> std::string operator()(const Info& p) const { return p.param.name; }
};

} // namespace quarvel::test
