#include "basic/interpreter.h"

#include "basic/errors.h"
#include "runtime/functions.h"
#include "runtime/runtimeerror.h"
#include "runtime/tavcommands.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tavena::basic {
namespace {

bool passed(double value, double limit, double step)
{
    return step > 0 ? value > limit : step < 0 && value < limit;
}

// No entry can hold this, so INPUT leaving it in place means no field was given.
const std::string kNoField("\0\x01no field\x01\0", 12);

} // namespace

Interpreter::Interpreter(const Program& program, TavCommands& machine, const Memory* memory)
    : m_program(program)
    , m_ctx{{}, {}, machine, memory}
{
    m_ctx.vars.numbers.assign(program.numberNames.size(), 0.0);
    m_ctx.vars.strings.assign(program.stringNames.size(), std::string());
    m_ctx.scratch.assign(static_cast<size_t>(program.scratchCount), std::string());
    m_ctx.vars.numberArrays.resize(program.numberArrayNames.size());
    m_ctx.vars.stringArrays.resize(program.stringArrayNames.size());
    m_loops.resize(program.numberNames.size());
}

bool Interpreter::run()
{
    m_stack.clearstack();
    m_ctx.vars.clear();
    m_activeLoops.clear();
    m_pc = 0;
    m_nextData = 0;
    m_ctx.functionDepth = 0;
    try {
        return execute();
    } catch (const RuntimeError& e) {
        failAt(m_program.statements[m_pc].line, e.what());
    }
}

std::optional<double> Interpreter::number(std::string_view name) const
{
    if (name.empty() || name.back() == '$')
        return std::nullopt;
    const std::optional<int> slot = m_program.slotOf(name);
    if (!slot)
        return std::nullopt;
    return m_ctx.vars.numbers[static_cast<size_t>(*slot)];
}

std::optional<std::string> Interpreter::string(std::string_view name) const
{
    if (name.empty() || name.back() != '$')
        return std::nullopt;
    const std::optional<int> slot = m_program.slotOf(name);
    if (!slot)
        return std::nullopt;
    return m_ctx.vars.strings[static_cast<size_t>(*slot)];
}

void Interpreter::push(std::int32_t code)
{
    if (m_stack.size() >= kDeepestGosub)
        throw RuntimeError(message(ErrorId::TooManyGosubs, {}));
    m_stack.push(code);
    if (onPush)
        onPush(code);
}

bool Interpreter::execute()
{
    const Statement* const code = m_program.statements.data();
    Variables& vars = m_ctx.vars;
    TavCommands& machine = m_ctx.machine;
    const std::uint32_t slice = std::max<std::uint32_t>(budgetStatements, 1);
    std::uint32_t left = slice;
    for (;;) {
        if (left == 0) {
            left = slice;
            if (onBudget && !onBudget())
                return false;
        }
        --left;
        const Statement& s = code[m_pc];
        switch (s.op) {
        case Op::LetNumber:
            vars.numbers[static_cast<size_t>(s.slot)] = s.number->eval(m_ctx);
            ++m_pc;
            break;
        case Op::LetString:
            assign(vars.strings[static_cast<size_t>(s.slot)], s.text->eval(m_ctx));
            ++m_pc;
            break;
        case Op::JumpUnless:
            m_pc = s.number->eval(m_ctx) != 0 ? m_pc + 1 : s.target;
            break;
        case Op::Goto:
            m_pc = s.target;
            break;
        case Op::Gosub:
            push(s.code);
            m_pc = s.target;
            break;
        case Op::OnGoto:
        case Op::OnGosub: {
            const std::int64_t k = truncate(s.number->eval(m_ctx));
            if (k < 1 || k > static_cast<std::int64_t>(s.targets.size())) {
                ++m_pc;
                break;
            }
            if (s.op == Op::OnGosub)
                push(s.code);
            m_pc = s.targets[static_cast<size_t>(k - 1)];
            break;
        }
        case Op::Return: {
            const std::optional<std::int32_t> popped = m_stack.pop();
            if (!popped)
                throw RuntimeError(message(ErrorId::ReturnWithoutGosub, {}));
            const auto point = m_program.returnPoints.find(*popped);
            if (point == m_program.returnPoints.end())
                return true; // a code that names no point ends the run without a word
            m_pc = point->second;
            break;
        }
        case Op::For:
            startLoop(s);
            break;
        case Op::Next:
            nextLoop(s);
            break;
        case Op::Print:
            for (const PrintItem& item : s.items) {
                if (item.text)
                    machine.print(item.text->eval(m_ctx), item.mode);
                else
                    machine.printnum(item.mode, item.number->eval(m_ctx));
            }
            ++m_pc;
            break;
        case Op::Input:
            input(s);
            ++m_pc;
            break;
        case Op::End:
            return true;
        case Op::Clear:
            vars.clear();
            ++m_pc;
            break;
        case Op::Randomize:
            if (s.number)
                machine.random.seedWith(std::bit_cast<std::uint64_t>(s.number->eval(m_ctx)));
            else
                machine.random.seedFromClock();
            ++m_pc;
            break;
        case Op::Sound: {
            const size_t notes = s.arguments.size() - 2;
            m_notes.clear();
            for (size_t i = 0; i < notes; ++i)
                m_notes.push_back(s.arguments[i]->eval(m_ctx));
            const double duration = s.arguments[notes]->eval(m_ctx);
            machine.sound(m_notes, duration, s.arguments[notes + 1]->eval(m_ctx));
            ++m_pc;
            break;
        }
        case Op::Beep:
            machine.beep();
            ++m_pc;
            break;
        case Op::Click:
            machine.click(s.number->eval(m_ctx));
            ++m_pc;
            break;
        case Op::Pause:
            machine.pause(s.number->eval(m_ctx));
            ++m_pc;
            break;
        case Op::Pitch:
            machine.setpitch(s.number->eval(m_ctx));
            ++m_pc;
            break;
        default:
            if (!executeClassic(s))
                return true;
            break;
        }
    }
}

// A value made in a scratch buffer is swapped in, not copied: the buffer is rewritten anyway
// before it is read again.
void Interpreter::assign(std::string& variable, const std::string& value)
{
    const std::less<const std::string*> before;
    const std::string* scratch = m_ctx.scratch.data();
    if (!before(&value, scratch) && before(&value, scratch + m_ctx.scratch.size()))
        variable.swap(const_cast<std::string&>(value));
    else
        variable = value;
}

void Interpreter::input(const Statement& s)
{
    std::uint8_t mode = s.mode;
    for (const InputTarget& target : s.inputs) {
        if (target.type == Type::String) {
            m_ctx.machine.input(m_ctx.vars.strings[static_cast<size_t>(target.slot)], mode);
        } else {
            m_field = kNoField;
            m_ctx.machine.input(m_field, mode);
            if (m_field != kNoField)
                m_ctx.vars.numbers[static_cast<size_t>(target.slot)] = val(m_field);
        }
        mode = 1; // further variables take the next fields of the same entry
    }
}

// FOR sets the variable and either opens the loop or, when the start is already past the
// limit, skips it. A FOR of a variable that is looping already restarts that loop.
void Interpreter::startLoop(const Statement& s)
{
    const double start = s.number->eval(m_ctx);
    const double limit = s.limit->eval(m_ctx);
    const double step = s.step ? s.step->eval(m_ctx) : 1.0;
    m_ctx.vars.numbers[static_cast<size_t>(s.slot)] = start;

    const auto open = std::find(m_activeLoops.begin(), m_activeLoops.end(), s.slot);
    m_activeLoops.erase(open, m_activeLoops.end());
    if (passed(start, limit, step)) {
        m_pc = s.target;
        return;
    }
    m_loops[static_cast<size_t>(s.slot)] = {limit, step, m_pc + 1};
    m_activeLoops.push_back(s.slot);
    ++m_pc;
}

// NEXT closes the loops opened inside its own, steps, and goes back while not past the limit.
void Interpreter::nextLoop(const Statement& s)
{
    auto open = m_activeLoops.end();
    if (s.slot < 0) {
        if (!m_activeLoops.empty())
            open = m_activeLoops.end() - 1;
    } else {
        open = std::find(m_activeLoops.begin(), m_activeLoops.end(), s.slot);
    }
    if (open == m_activeLoops.end())
        throw RuntimeError(message(ErrorId::NextWithoutFor, {}));
    const auto slot = static_cast<size_t>(*open);
    m_activeLoops.erase(open + 1, m_activeLoops.end());

    const Loop& loop = m_loops[slot];
    double& value = m_ctx.vars.numbers[slot];
    value += loop.step;
    if (passed(value, loop.limit, loop.step)) {
        m_activeLoops.pop_back();
        ++m_pc;
    } else {
        m_pc = loop.body;
    }
}

} // namespace tavena::basic
