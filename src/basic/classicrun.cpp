// The interpreter's side of the classic dialect's statements.

#include "basic/classicexpr.h"
#include "basic/classicnumber.h"
#include "basic/classicprint.h"
#include "basic/errors.h"
#include "basic/interpreter.h"
#include "basic/printusing.h"
#include "runtime/runtimeerror.h"
#include "runtime/tavcommands.h"

#include <algorithm>
#include <cmath>

namespace tavena::basic {
namespace {

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

struct Field {
    std::string text;
    bool quoted;
};

// An entry cut at its commas; a field in double quotes may hold commas, blanks around an
// unquoted field are dropped.
std::vector<Field> fieldsOf(const std::string& entry)
{
    std::vector<Field> fields;
    size_t pos = 0;
    for (;;) {
        while (pos < entry.size() && entry[pos] == ' ')
            ++pos;
        Field field{{}, false};
        size_t end;
        if (pos < entry.size() && entry[pos] == '"') {
            const size_t close = entry.find('"', pos + 1);
            const size_t last = close == std::string::npos ? entry.size() : close;
            field = {entry.substr(pos + 1, last - pos - 1), true};
            end = entry.find(',', last);
        } else {
            end = entry.find(',', pos);
            field.text = entry.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            field.text.erase(field.text.find_last_not_of(' ') + 1);
        }
        fields.push_back(std::move(field));
        if (end == std::string::npos)
            return fields;
        pos = end + 1;
    }
}

} // namespace

bool Interpreter::executeClassic(const Statement& s)
{
    TavCommands& machine = m_ctx.machine;
    switch (s.op) {
    case Op::ClassicPrint: classicPrint(s); break;
    case Op::PrintUsing: printUsing(s); break;
    case Op::ClassicInput: classicInput(s); break;
    case Op::LineInput: lineInput(s); break;
    case Op::LetNumberElement: {
        const double value = s.number->eval(m_ctx);
        numberCell(m_ctx, s.slot, s.arguments) = value;
        break;
    }
    case Op::LetStringElement: {
        const std::string& value = s.text->eval(m_ctx);
        assign(stringCell(m_ctx, s.slot, s.arguments), value);
        break;
    }
    case Op::Dim: dim(s); break;
    case Op::Read: read(s); break;
    case Op::Restore: m_nextData = static_cast<size_t>(s.code); break;
    case Op::While:
        if (s.number->eval(m_ctx) == 0) {
            m_pc = s.target;
            return true;
        }
        break;
    case Op::Wend:
        m_pc = s.target;
        return true;
    case Op::Stop:
        machine.print("Break in " + std::to_string(s.line), 0);
        return false;
    case Op::Cls: machine.screen.clear(); break;
    case Op::MidAssign: midAssign(s); break;
    case Op::Swap: swap(s); break;
    case Op::Erase: erase(s); break;
    default: break;
    }
    ++m_pc;
    return true;
}

void Interpreter::classicPrint(const Statement& s)
{
    ClassicPrinter printer(m_ctx.machine);
    for (const PrintItem& item : s.items) {
        switch (item.kind) {
        case PrintKind::Value:
            if (item.text)
                printer.text(item.text->eval(m_ctx));
            else
                printer.number(item.number->eval(m_ctx));
            break;
        case PrintKind::Tab: printer.tab(item.number->eval(m_ctx)); break;
        case PrintKind::Spc: printer.spaces(item.number->eval(m_ctx)); break;
        case PrintKind::Nothing: break;
        }
        if (item.mode == 2)
            printer.nextZone();
    }
    if (s.items.empty() || s.items.back().mode == 0)
        printer.endLine();
}

void Interpreter::printUsing(const Statement& s)
{
    std::vector<UsingValue> values;
    for (const PrintItem& item : s.items) {
        if (item.kind != PrintKind::Value)
            continue;
        if (item.text)
            values.push_back({true, 0, item.text->eval(m_ctx)});
        else
            values.push_back({false, item.number->eval(m_ctx), {}});
    }
    ClassicPrinter printer(m_ctx.machine);
    printer.plain(formatUsing(s.text->eval(m_ctx), values));
    if (s.items.empty() || s.items.back().mode == 0)
        printer.endLine();
}

// Shows the prompt, takes an entry and shows it after the prompt, as the entry is typed on a
// classic screen. The entry is not spoken again: the player has just typed it.
std::string Interpreter::ask(const Statement& s)
{
    TavCommands& machine = m_ctx.machine;
    if (s.text)
        machine.print(s.text->eval(m_ctx), 1);
    if (s.mode & InputShape::kQuestionMark) {
        machine.print("?", 1);
        ClassicPrinter(machine).spaces(1);
    }
    std::string entry = machine.entry().value_or(std::string());
    machine.screen.sepmode = (s.mode & InputShape::kStayOnLine) ? 1 : 0;
    machine.screen.screenwrite(entry);
    return entry;
}

// The whole entry must fit the variables, one field each and a number where a number goes;
// otherwise the question is asked again.
void Interpreter::classicInput(const Statement& s)
{
    for (;;) {
        const std::vector<Field> fields = fieldsOf(ask(s));
        bool fits = fields.size() == s.inputs.size();
        std::vector<double> numbers(fields.size());
        for (size_t i = 0; fits && i < fields.size(); ++i)
            if (s.inputs[i].type == Type::Number)
                fits = !fields[i].quoted && readClassicNumber(fields[i].text, numbers[i]);
        if (fits) {
            for (size_t i = 0; i < fields.size(); ++i) {
                if (s.inputs[i].type == Type::Number)
                    numberTarget(s.inputs[i]) = s.inputs[i].whole ? classicInteger(numbers[i]) : numbers[i];
                else
                    stringTarget(s.inputs[i]) = fields[i].text;
            }
            return;
        }
        m_ctx.machine.print("?Redo from start", 0);
    }
}

void Interpreter::lineInput(const Statement& s)
{
    std::string entry = ask(s);
    stringTarget(s.inputs.front()) = std::move(entry);
}

void Interpreter::read(const Statement& s)
{
    for (const InputTarget& target : s.inputs) {
        if (m_nextData >= m_program.data.size())
            failHere(ErrorId::OutOfData);
        const DataItem& item = m_program.data[m_nextData++];
        if (target.type == Type::String) {
            stringTarget(target) = item.text;
            continue;
        }
        double value = 0;
        if (item.quoted || !readClassicNumber(item.text, value))
            throw ListingError(0, ErrorId::DataNotNumber, std::to_string(item.line));
        numberTarget(target) = target.whole ? classicInteger(value) : value;
    }
}

void Interpreter::dim(const Statement& s)
{
    for (const DimItem& item : s.dims) {
        std::vector<int> bounds;
        for (const NumPtr& bound : item.bounds) {
            const double b = std::round(bound->eval(m_ctx));
            bounds.push_back(b > 1e9 ? 1'000'000'000 : b < -1 ? -1 : static_cast<int>(b));
        }
        const auto slot = static_cast<size_t>(item.slot);
        if (item.type == Type::Number)
            dimension(m_ctx.vars.numberArrays[slot], bounds, upper(m_program.numberArrayNames[slot]));
        else
            dimension(m_ctx.vars.stringArrays[slot], bounds, upper(m_program.stringArrayNames[slot]));
    }
}

// MID$(A$, n[, m]) = B$: the characters of A$ from n on are overwritten by those of B$, at
// most m of them; A$ keeps its length.
void Interpreter::midAssign(const Statement& s)
{
    const double start = std::round(s.arguments[0]->eval(m_ctx));
    const double most = s.arguments.size() > 1 ? std::round(s.arguments[1]->eval(m_ctx)) : 255;
    const std::string& value = s.text->eval(m_ctx);
    std::string& into = stringTarget(s.inputs.front());
    if (!(start >= 1 && start <= 255 && most >= 0 && most <= 255) || start > static_cast<double>(into.size()))
        failHere(ErrorId::IllegalFunctionCall);
    const auto from = static_cast<size_t>(start) - 1;
    const size_t count = std::min({static_cast<size_t>(most), value.size(), into.size() - from});
    const std::string piece = value.substr(0, count); // value may be the same variable
    into.replace(from, count, piece);
}

void Interpreter::swap(const Statement& s)
{
    if (s.inputs[0].type == Type::Number) {
        double& a = numberTarget(s.inputs[0]);
        std::swap(a, numberTarget(s.inputs[1]));
    } else {
        std::string& a = stringTarget(s.inputs[0]);
        std::swap(a, stringTarget(s.inputs[1]));
    }
}

// The arrays lose their bounds and values; a DIM may give them new ones.
void Interpreter::erase(const Statement& s)
{
    for (const DimItem& item : s.dims) {
        const auto slot = static_cast<size_t>(item.slot);
        const bool dimensioned = item.type == Type::Number ? !m_ctx.vars.numberArrays[slot].upper.empty()
                                                           : !m_ctx.vars.stringArrays[slot].upper.empty();
        if (!dimensioned)
            failHere(ErrorId::IllegalFunctionCall);
        if (item.type == Type::Number)
            m_ctx.vars.numberArrays[slot] = {};
        else
            m_ctx.vars.stringArrays[slot] = {};
    }
}

double& Interpreter::numberTarget(const InputTarget& target)
{
    if (target.indices.empty())
        return m_ctx.vars.numbers[static_cast<size_t>(target.slot)];
    return numberCell(m_ctx, target.slot, target.indices);
}

std::string& Interpreter::stringTarget(const InputTarget& target)
{
    if (target.indices.empty())
        return m_ctx.vars.strings[static_cast<size_t>(target.slot)];
    return stringCell(m_ctx, target.slot, target.indices);
}

} // namespace tavena::basic
