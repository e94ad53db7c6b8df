// The functions of the classic dialect, with the meanings of classic Microsoft BASIC.

#include "basic/builtins.h"
#include "basic/classicnumber.h"
#include "basic/errors.h"
#include "runtime/functions.h"
#include "runtime/memory.h"
#include "runtime/runtimeerror.h"
#include "runtime/tavcommands.h"

#include <bit>
#include <cmath>

namespace tavena::basic {
namespace {

[[noreturn]] void illegal()
{
    failHere(ErrorId::IllegalFunctionCall);
}

// A whole-number argument, rounded as classic BASIC rounds it, within low..high.
int whole(double x, int low, int high)
{
    const double r = std::round(x);
    if (!(r >= low && r <= high))
        illegal();
    return static_cast<int>(r);
}

double checked(double result)
{
    if (!std::isfinite(result))
        failHere(ErrorId::Overflow);
    return result;
}

// The classic RND: a fresh number for no argument or a positive one, the last one again for
// 0, and for a negative argument a sequence started from that argument.
double classicRnd(RunContext& c, double x)
{
    if (x < 0)
        c.machine.random.seedWith(std::bit_cast<std::uint64_t>(x));
    if (x != 0)
        c.lastRandom = c.machine.random.next();
    return c.lastRandom;
}

std::string clockText(RunContext& c)
{
    std::string t = c.machine.timestr(); // "hh mm ss "
    t.pop_back();
    for (char& ch : t)
        if (ch == ' ')
            ch = ':';
    return t;
}

using Args = const CallArgs&;

const Builtin kClassic[] = {
    {"abs", "n", [](RunContext&, Args a) { return std::fabs(a.n[0]); }, nullptr},
    {"asc", "s", [](RunContext&, Args a) {
         if (a.s[0]->empty())
             illegal();
         return static_cast<double>(static_cast<unsigned char>(a.s[0]->front()));
     }, nullptr},
    {"atn", "n", [](RunContext&, Args a) { return std::atan(a.n[0]); }, nullptr},
    {"cint", "n", [](RunContext&, Args a) { return classicInteger(a.n[0]); }, nullptr},
    {"cos", "n", [](RunContext&, Args a) { return std::cos(a.n[0]); }, nullptr},
    {"exp", "n", [](RunContext&, Args a) { return checked(std::exp(a.n[0])); }, nullptr},
    {"fix", "n", [](RunContext&, Args a) { return std::trunc(a.n[0]); }, nullptr},
    {"instr", "ss", [](RunContext&, Args a) {
         const size_t at = a.s[0]->find(*a.s[1]);
         return at == std::string::npos ? 0.0 : static_cast<double>(at + 1);
     }, nullptr},
    {"instr", "nss", [](RunContext&, Args a) {
         const auto start = static_cast<size_t>(whole(a.n[0], 1, 255));
         if (start > a.s[0]->size())
             return 0.0;
         const size_t at = a.s[0]->find(*a.s[1], start - 1);
         return at == std::string::npos ? 0.0 : static_cast<double>(at + 1);
     }, nullptr},
    {"int", "n", [](RunContext&, Args a) { return std::floor(a.n[0]); }, nullptr},
    {"len", "s", [](RunContext&, Args a) { return static_cast<double>(a.s[0]->size()); }, nullptr},
    {"log", "n", [](RunContext&, Args a) {
         if (!(a.n[0] > 0))
             illegal();
         return std::log(a.n[0]);
     }, nullptr},
    {"peek", "n", [](RunContext& c, Args a) { return c.memory ? double(c.memory->peek(a.n[0])) : 0.0; }, nullptr},
    {"rnd", "", [](RunContext& c, Args) { return classicRnd(c, 1); }, nullptr},
    {"rnd", "n", [](RunContext& c, Args a) { return classicRnd(c, a.n[0]); }, nullptr},
    {"sgn", "n", [](RunContext&, Args a) { return a.n[0] > 0 ? 1.0 : a.n[0] < 0 ? -1.0 : 0.0; }, nullptr},
    {"sin", "n", [](RunContext&, Args a) { return std::sin(a.n[0]); }, nullptr},
    {"sqr", "n", [](RunContext&, Args a) {
         if (a.n[0] < 0)
             illegal();
         return std::sqrt(a.n[0]);
     }, nullptr},
    {"tan", "n", [](RunContext&, Args a) { return checked(std::tan(a.n[0])); }, nullptr},
    {"timer", "", [](RunContext& c, Args) {
         const std::string t = c.machine.timestr(); // "hh mm ss "
         return std::stod(t.substr(0, 2)) * 3600 + std::stod(t.substr(3, 2)) * 60 + std::stod(t.substr(6, 2));
     }, nullptr},
    {"val", "s", [](RunContext&, Args a) { return classicVal(*a.s[0]); }, nullptr},

    {"chr$", "n", nullptr, [](RunContext&, Args a, std::string& out) {
         out.assign(1, static_cast<char>(whole(a.n[0], 0, 255)));
     }},
    {"inkey$", "", nullptr, [](RunContext& c, Args, std::string& out) { out = c.machine.inkey(); }},
    {"left$", "sn", nullptr, [](RunContext&, Args a, std::string& out) {
         out = a.s[0]->substr(0, static_cast<size_t>(whole(a.n[0], 0, 255)));
     }},
    {"mid$", "sn", nullptr, [](RunContext&, Args a, std::string& out) {
         const auto start = static_cast<size_t>(whole(a.n[0], 1, 255));
         out = start > a.s[0]->size() ? std::string() : a.s[0]->substr(start - 1);
     }},
    {"mid$", "snn", nullptr, [](RunContext&, Args a, std::string& out) {
         const auto start = static_cast<size_t>(whole(a.n[0], 1, 255));
         const auto count = static_cast<size_t>(whole(a.n[1], 0, 255));
         out = start > a.s[0]->size() ? std::string() : a.s[0]->substr(start - 1, count);
     }},
    {"right$", "sn", nullptr, [](RunContext&, Args a, std::string& out) {
         const auto count = static_cast<size_t>(whole(a.n[0], 0, 255));
         out = count >= a.s[0]->size() ? *a.s[0] : a.s[0]->substr(a.s[0]->size() - count);
     }},
    {"space$", "n", nullptr, [](RunContext&, Args a, std::string& out) {
         out.assign(static_cast<size_t>(whole(a.n[0], 0, 255)), ' ');
     }},
    {"str$", "n", nullptr, [](RunContext&, Args a, std::string& out) { out = classicNumber(a.n[0]); }},
    {"string$", "nn", nullptr, [](RunContext&, Args a, std::string& out) {
         out.assign(static_cast<size_t>(whole(a.n[0], 0, 255)), static_cast<char>(whole(a.n[1], 0, 255)));
     }},
    {"string$", "ns", nullptr, [](RunContext&, Args a, std::string& out) {
         if (a.s[0]->empty())
             illegal();
         out.assign(static_cast<size_t>(whole(a.n[0], 0, 255)), a.s[0]->front());
     }},
    {"time$", "", nullptr, [](RunContext& c, Args, std::string& out) { out = clockText(c); }},
};

} // namespace

std::span<const Builtin> classicBuiltins()
{
    return kClassic;
}

} // namespace tavena::basic
