#include "basic/builtins.h"

#include "runtime/functions.h"
#include "runtime/memory.h"
#include "runtime/tavcommands.h"

#include <cmath>

namespace tavena::basic {
namespace {

const Builtin kBuiltins[] = {
    {"rnd", "n", [](RunContext& c, const CallArgs& a) { return c.machine.random.rnd(a.n[0]); }, nullptr},
    {"int", "n", [](RunContext&, const CallArgs& a) { return std::trunc(a.n[0]); }, nullptr},
    {"len", "s", [](RunContext&, const CallArgs& a) { return static_cast<double>(a.s[0]->size()); }, nullptr},
    {"val", "s", [](RunContext&, const CallArgs& a) { return val(*a.s[0]); }, nullptr},
    {"peek", "n", [](RunContext& c, const CallArgs& a) { return c.memory ? double(c.memory->peek(a.n[0])) : 0.0; },
     nullptr},
    {"str$", "n", nullptr, [](RunContext& c, const CallArgs& a, std::string& out) { out = c.machine.numtostr(a.n[0]); }},
    {"left$", "sn", nullptr,
     [](RunContext&, const CallArgs& a, std::string& out) { out = leftstr(*a.s[0], a.n[0]); }},
    {"right$", "sn", nullptr,
     [](RunContext&, const CallArgs& a, std::string& out) { out = rightstr(*a.s[0], a.n[0]); }},
    {"time$", "", nullptr, [](RunContext& c, const CallArgs&, std::string& out) { out = c.machine.timestr(); }},
    {"inkey$", "", nullptr, [](RunContext& c, const CallArgs&, std::string& out) { out = c.machine.inkey(); }},
};

std::span<const Builtin> table(Dialect dialect)
{
    return dialect == Dialect::Classic ? classicBuiltins() : std::span<const Builtin>(kBuiltins);
}

} // namespace

const Builtin* findBuiltin(std::string_view name, Dialect dialect)
{
    for (const Builtin& b : table(dialect))
        if (b.name == name)
            return &b;
    return nullptr;
}

const Builtin* findOverload(std::string_view name, std::string_view argTypes, Dialect dialect)
{
    for (const Builtin& b : table(dialect))
        if (b.name == name && b.params == argTypes)
            return &b;
    return nullptr;
}

size_t classicBuiltinAt(std::string_view text)
{
    size_t longest = 0;
    for (const Builtin& b : classicBuiltins()) {
        if (b.name.size() <= longest || text.size() < b.name.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < b.name.size() && same; ++i) {
            const char c = text[i];
            same = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == b.name[i];
        }
        if (same)
            longest = b.name.size();
    }
    return longest;
}

} // namespace tavena::basic
