#include "basic/syntaxerror.h"

#include "basic/errors.h"
#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"

namespace tavena::basic {

static_assert(sid::LastSyntaxError - sid::FirstSyntaxError + 1 == kSyntaxIdCount,
              "the string table says every kind of syntax error");
static_assert(sid::LastSyntaxNoun - sid::FirstSyntaxNoun + 1 == kNounCount,
              "the string table names every thing a syntax error names");

namespace {

std::string inLanguage(const SyntaxWord& word, int languagebase)
{
    if (word.noun)
        return TResourceLocalizer::GetString(languagebase, sid::FirstSyntaxNoun + static_cast<int>(*word.noun));
    return word.text;
}

} // namespace

SyntaxWord::SyntaxWord(Tok tok)
{
    switch (tok) {
    case Tok::End: noun = Noun::EndOfLine; break;
    case Tok::Number: noun = Noun::Number; break;
    case Tok::String: noun = Noun::String; break;
    case Tok::Name: noun = Noun::Name; break;
    default: text = describe(tok); break;
    }
}

std::string said(const SyntaxDetail& detail, int languagebase)
{
    std::string text = TResourceLocalizer::GetString(languagebase, sid::FirstSyntaxError + static_cast<int>(detail.id));
    const std::string first = inLanguage(detail.first, languagebase);
    const std::string second = inLanguage(detail.second, languagebase);
    // Found before either is filled and filled the later first, so that a word is never read
    // as a hole and the earlier hole stays where it was found.
    const size_t firstAt = text.find("{0}");
    const size_t secondAt = text.find("{1}");
    const auto put = [&text](size_t at, const std::string& word) {
        if (at != std::string::npos)
            text.replace(at, 3, word);
    };
    if (secondAt != std::string::npos && (firstAt == std::string::npos || secondAt > firstAt)) {
        put(secondAt, second);
        put(firstAt, first);
    } else {
        put(firstAt, first);
        put(secondAt, second);
    }
    return text;
}

void failSyntax(int line, SyntaxDetail detail)
{
    throw ListingError(line, std::move(detail));
}

} // namespace tavena::basic
