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

} // namespace

const Builtin* findBuiltin(std::string_view name)
{
    for (const Builtin& b : kBuiltins)
        if (b.name == name)
            return &b;
    return nullptr;
}

} // namespace tavena::basic
