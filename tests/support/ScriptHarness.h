#pragma once
// Runs File Areas scripts against a QUARVEL.PRO in a fresh directory, and
// writes the expected `print` line from a short description.
#include "support/TempDir.h"

#include <functional>
#include <streambuf>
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

// A script handed to the runner in two parts, with something done between
// them: the runner reads the second part only once every line of the first
// has run.
class StagedScript : public std::streambuf {
public:
    StagedScript(std::string first, std::function<void()> between, std::string second)
        : m_parts{std::move(first), std::move(second)}, m_between(std::move(between))
    {
    }

protected:
    int_type underflow() override
    {
        if (m_next == 1)
            m_between();
        if (m_next > 1)
            return traits_type::eof();
        std::string& part = m_parts[m_next++];
        setg(part.data(), part.data(), part.data() + part.size());
        return traits_type::to_int_type(part[0]);
    }

private:
    std::string m_parts[2];
    std::function<void()> m_between;
    std::size_t m_next = 0;
};

// Names parameterised cases by their name member.
struct CaseName {
    template <class Info> std::string operator()(const Info& p) const { return p.param.name; }
};

} // namespace quarvel::test
