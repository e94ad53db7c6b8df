// The last step of parsing: jumps to statement indices, FOR to the statement after its NEXT,
// and the return code and resume point of every GOSUB.

#include "basic/errors.h"
#include "basic/parser.h"

#include <algorithm>
#include <limits>

namespace tavena::basic {
namespace {

constexpr std::int32_t kOrdinalWeight = 100000;

} // namespace

void Parser::finish()
{
    // Running past the last line ends the run.
    m_line = m_lineStarts.empty() ? 0 : m_lineStarts.back().first;
    emit(Op::End);
    try {
        resolveJumps();
        matchLoops();
        assignCodes();
        if (classic()) {
            matchWhiles();
            resolveData();
            checkFunctions();
        }
    } catch (ListingError& e) {
        if (e.statement.empty())
            e.statement = m_program.lineText(e.line);
        throw;
    }
}

std::uint32_t Parser::startOf(int lineNumber, int fromLine) const
{
    const auto it = std::lower_bound(m_lineStarts.begin(), m_lineStarts.end(), lineNumber,
                                     [](const auto& start, int n) { return start.first < n; });
    if (it == m_lineStarts.end() || it->first != lineNumber)
        fail(fromLine, ErrorId::UnknownLine, std::to_string(lineNumber));
    return it->second;
}

void Parser::resolveJumps()
{
    for (Statement& s : m_program.statements) {
        switch (s.op) {
        case Op::Goto:
        case Op::Gosub:
            if (!s.targetLines.empty()) // an IF's jump over ELSE already has its target
                s.target = startOf(s.targetLines.front(), s.line);
            break;
        case Op::OnGoto:
        case Op::OnGosub:
            for (int line : s.targetLines)
                s.targets.push_back(startOf(line, s.line));
            break;
        default:
            break;
        }
    }
}

// A FOR whose loop is skipped goes on after the NEXT that closes it: the first NEXT after it
// that names its variable, or a nameless one with no inner loop open. A NEXT needs some FOR
// of its variable before it.
void Parser::matchLoops()
{
    std::vector<Statement>& code = m_program.statements;
    std::vector<bool> hasFor(m_program.numberNames.size(), false);
    bool anyFor = false;
    for (size_t pc = 0; pc < code.size(); ++pc) {
        Statement& s = code[pc];
        if (s.op == Op::Next && (s.slot < 0 ? !anyFor : !hasFor[static_cast<size_t>(s.slot)]))
            fail(s.line, ErrorId::NextWithoutFor);
        if (s.op != Op::For)
            continue;
        hasFor[static_cast<size_t>(s.slot)] = true;
        anyFor = true;

        std::vector<int> inner;
        size_t q = pc + 1;
        for (; q < code.size(); ++q) {
            const Statement& t = code[q];
            if (t.op == Op::For) {
                inner.push_back(t.slot);
            } else if (t.op == Op::Next) {
                if (t.slot == s.slot || (t.slot < 0 && inner.empty()))
                    break;
                if (t.slot < 0) {
                    inner.pop_back();
                } else if (const auto it = std::find(inner.rbegin(), inner.rend(), t.slot); it != inner.rend()) {
                    inner.erase(std::prev(it.base()), inner.end());
                }
            }
        }
        if (q == code.size())
            fail(s.line, ErrorId::ForWithoutNext);
        s.target = static_cast<std::uint32_t>(q + 1);
    }
}

// Parsing left the GOSUB's ordinal on its line in code. A GOSUB after which nothing of its
// line runs pushes the next line's number (0, naming no point, after the last line).
void Parser::assignCodes()
{
    std::sort(m_trailingGosubs.begin(), m_trailingGosubs.end());
    for (size_t pc = 0; pc < m_program.statements.size(); ++pc) {
        Statement& s = m_program.statements[pc];
        if (s.op != Op::Gosub && s.op != Op::OnGosub)
            continue;
        const int ordinal = s.code;
        if (std::binary_search(m_trailingGosubs.begin(), m_trailingGosubs.end(), pc)) {
            const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), s.line,
                                               [](int n, const auto& start) { return n < start.first; });
            if (next == m_lineStarts.end()) {
                s.code = 0;
            } else {
                s.code = next->first;
                m_program.returnPoints[s.code] = next->second;
            }
        } else {
            if (ordinal > (std::numeric_limits<std::int32_t>::max() - s.line) / kOrdinalWeight)
                failSyntax(s.line, {SyntaxId::TooManyGosubsOnLine, {}, {}});
            s.code = kOrdinalWeight * ordinal + s.line;
            m_program.returnPoints[s.code] = static_cast<std::uint32_t>(pc + 1);
        }
        m_program.gosubSites.push_back({s.code, s.line, ordinal});
    }
}

} // namespace tavena::basic
