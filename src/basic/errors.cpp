#include "basic/errors.h"

#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"

namespace tavena::basic {
namespace {

static_assert(sid::LastListingError - sid::FirstListingError + 1 == kErrorIdCount,
              "the string table holds every message of a wrong listing");

std::string filled(std::string_view text, std::string_view detail)
{
    std::string result(text);
    if (const size_t hole = result.find("{}"); hole != std::string::npos)
        result.replace(hole, 2, detail);
    return result;
}

// "Line N: message", or "source, text line N: message" for a line with no number.
std::string placed(int line, const std::string& source, int textLine, const std::string& lineWord,
                   const std::string& textLineWord, const std::string& text)
{
    if (line == 0 && !source.empty())
        return source + ", " + textLineWord + " " + std::to_string(textLine) + ": " + text;
    return lineWord + " " + std::to_string(line) + ": " + text;
}

std::string english(int line, std::optional<ErrorId> id, const std::string& detail, const std::string& source = {},
                    int textLine = 0)
{
    return placed(line, source, textLine, "Line", "text line", id ? message(*id, detail) : detail);
}

} // namespace

ListingError::ListingError(int line_, ErrorId id_, std::string detail_, std::string statement_)
    : RuntimeError(english(line_, id_, detail_))
    , line(line_)
    , id(id_)
    , detail(std::move(detail_))
    , statement(std::move(statement_))
{
}

ListingError::ListingError(int line_, SyntaxDetail syntax_)
    : ListingError(line_, ErrorId::Syntax, said(syntax_, kEnglishBase))
{
    syntax = std::move(syntax_);
}

ListingError::ListingError(int line_, std::string machineMessage, std::string statement_)
    : RuntimeError(english(line_, std::nullopt, machineMessage))
    , line(line_)
    , detail(std::move(machineMessage))
    , statement(std::move(statement_))
{
}

ListingError::ListingError(std::string source_, int textLine_, ErrorId id_)
    : RuntimeError(english(0, id_, {}, source_, textLine_))
    , id(id_)
    , source(std::move(source_))
    , textLine(textLine_)
{
}

ListingError ListingError::atTextLine(std::string source_, int textLine_, ErrorId id_)
{
    return ListingError(std::move(source_), textLine_, id_);
}

std::string ListingError::localised(int languagebase) const
{
    const auto text = [languagebase](int stringId) { return TResourceLocalizer::GetString(languagebase, stringId); };
    const std::string lineWord = text(sid::ListingLine);
    if (lineWord.empty())
        return what();
    const std::string inLanguage = syntax ? said(*syntax, languagebase) : detail;
    const std::string body =
        id ? filled(text(sid::FirstListingError + static_cast<int>(*id)), inLanguage) : detail;
    return placed(line, source, textLine, lineWord, text(sid::TextLine), body);
}

std::string message(ErrorId id, std::string_view detail)
{
    return filled(TResourceLocalizer::GetString(kEnglishBase, sid::FirstListingError + static_cast<int>(id)), detail);
}

void fail(int line, ErrorId id, std::string_view detail)
{
    throw ListingError(line, id, std::string(detail));
}

void failHere(ErrorId id)
{
    throw ListingError(0, id);
}

void failAt(int line, const RuntimeError& error, const std::string& statement)
{
    if (const auto* known = dynamic_cast<const ListingError*>(&error)) {
        ListingError placedError = *known;
        if (placedError.line == 0) {
            placedError = ListingError(line, *known->id, known->detail, statement);
            placedError.syntax = known->syntax;
        } else if (placedError.statement.empty()) {
            placedError.statement = statement;
        }
        throw placedError;
    }
    throw ListingError(line, error.what(), statement);
}

} // namespace tavena::basic
