#pragma once
// Listing to program: parses every line, checks types, then resolves every jump.

#include "basic/errors.h"
#include "basic/lexer.h"
#include "basic/listing.h"
#include "basic/program.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavena::basic {

// Lines may come in any order; they run in the order of their numbers. Throws RuntimeError
// "Line N: message" for the first error found.
Program parseProgram(std::vector<ListingLine> lines, Dialect dialect = Dialect::Tavena);

// A whole Windows-1250 listing text; source names it in messages.
Program parseListing(std::string_view text, std::string_view source = "listing", Dialect dialect = Dialect::Tavena);

// A token that ends a statement: the end of the line, ":" or ELSE.
bool endsStatement(Tok t);

class Parser {
public:
    // preferCrunched (classic): a line that reads both ways is read with keywords inside words.
    explicit Parser(Program& program, Dialect dialect = Dialect::Tavena, bool preferCrunched = false);

    // Appends the statements of one line; lines must come in ascending order.
    void line(const ListingLine& line);
    // After the last line: the END that closes the program, jumps, loops and return codes.
    void finish();

    // Classic lines that could only be read the other way than the preferred one.
    int fallbacks() const { return m_fallbacks; }
    // The line being read, or the last one once all are read.
    int currentLine() const { return m_line; }

private:
    struct Expr {
        NumPtr number; // one of the two is set
        StrPtr text;
        int height = 1; // of its tree: running and freeing it recurse this deep
        Type type() const { return number ? Type::Number : Type::String; }
    };

    // Counts how deeply the parse functions recurse (IF in IF, parentheses, signs, NOT), so
    // that no listing can exhaust the stack while it is parsed.
    class Nesting {
    public:
        Nesting(int& depth, int line, ErrorId tooDeep);
        ~Nesting() { --m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& m_depth;
    };

    // statements (parser.cpp)
    void statements();
    std::optional<size_t> statement();
    void ifStatement();
    void branch();
    void assignment(const std::string& name);
    void printStatement();
    void inputStatement();
    void forStatement();
    void nextStatement();
    void onStatement();
    void soundStatement();
    size_t gosub(Op op);
    int lineNumber();
    Statement& emit(Op op);
    void markText(size_t first, size_t from);
    [[noreturn]] void syntaxError(SyntaxId id, SyntaxWord first = {}, SyntaxWord second = {}) const;

    // expressions (exprparser.cpp)
    Expr expression();
    Expr orExpr();
    Expr andExpr();
    Expr notExpr();
    Expr comparison();
    Expr sum();
    Expr product();
    Expr classicProduct();
    Expr intQuotient();
    Expr factors();
    Expr unary();
    Expr power();
    Expr primary();
    Expr call(const Builtin& function);
    NumPtr numberExpr();
    StrPtr stringExpr();
    NumPtr asNumber(Expr e) const;
    // The height of a node over subtrees of these heights; a chain too long to run fails.
    int heightOver(int a, int b = 0) const;
    int variable(const std::string& name);

    // resolution (linker.cpp)
    void resolveJumps();
    void matchLoops();
    void assignCodes();
    std::uint32_t startOf(int lineNumber, int fromLine) const;

    // the classic dialect (classicparser.cpp, classicstatements.cpp)
    struct Mark {
        size_t statements, lineStarts, trailingGosubs, data, functionUses;
    };
    Mark mark() const;
    void rollback(const Mark& m);
    void classicLine(const ListingLine& line);
    void lineWith(const ListingLine& line, bool crunched);
    bool classic() const { return m_dialect == Dialect::Classic; }
    void classicAssignment(const std::string& name);
    Expr wholeNumber(Expr value);
    void midAssignment();
    void swapStatement();
    void eraseStatement();
    void optionBase();
    void memorySizes();
    bool screenSetting(const std::string& name);
    void classicPrint();
    void printUsing();
    void printItems(std::vector<PrintItem>& items);
    void classicInput();
    void lineInput();
    void dimStatement();
    void readStatement();
    void dataStatement(const std::string& items);
    void restoreStatement();
    void defStatement();
    // tallest: when given, gets the height of the tallest subscript.
    InputTarget target(const std::string& name, int* tallest = nullptr);
    std::vector<NumPtr> subscripts(int* tallest = nullptr);
    int arraySlot(const std::string& name);
    Expr element(const std::string& name);
    Expr classicCall(const std::string& name);
    std::string arguments(CallExprs& args, int& tallest);
    Expr userCall();
    UserFunction& userFunction(const std::string& name);
    void matchWhiles();
    void resolveData();
    void checkFunctions();

    Program& m_program;
    std::optional<Lexer> m_lexer;
    int m_line = 0;
    int m_ordinal = 0;             // GOSUB statements seen on this line
    int m_depth = 0;               // recursion of the expression parser
    int m_ifDepth = 0;             // IF within IF
    std::vector<size_t> m_lineExits; // jumps to the end of this line
    std::vector<std::pair<int, std::uint32_t>> m_lineStarts; // line number, first statement
    std::vector<size_t> m_trailingGosubs; // GOSUBs after which nothing of their line runs
    std::unordered_map<std::string, int> m_numberSlots, m_stringSlots;

    Dialect m_dialect;
    bool m_preferCrunched;
    int m_fallbacks = 0;
    std::vector<std::pair<int, size_t>> m_dataStarts; // line number, its first DATA item
    struct FunctionUse {
        UserFunction* function;
        int line;
        std::string argTypes; // 'n' and 's', in order
    };
    std::vector<FunctionUse> m_functionUses;
    std::unordered_map<std::string, int> m_numberArraySlots, m_stringArraySlots;
};

} // namespace tavena::basic
