#pragma once
// The expressions only the classic dialect has: elements of arrays and calls of DEF FN functions.

#include "basic/expr.h"
#include "basic/program.h"

#include <string>
#include <vector>

namespace tavena::basic {

// An array may have at most this many subscripts.
constexpr size_t kMostSubscripts = 8;

NumPtr numberElement(int slot, std::vector<NumPtr> indices);
StrPtr stringElement(int slot, std::vector<NumPtr> indices);

// The cell an element names; an array not dimensioned yet gets 0 to 10 in each dimension.
// Throws RuntimeError when a subscript is outside its dimension.
double& numberCell(RunContext& ctx, int slot, const std::vector<NumPtr>& indices);
std::string& stringCell(RunContext& ctx, int slot, const std::vector<NumPtr>& indices);

// DIM: gives an array its upper bounds. Throws RuntimeError for an array that has them
// already (name in the message), a negative bound or too many cells.
template <class T>
void dimension(Array<T>& array, const std::vector<int>& upper, const std::string& name);

// The arguments by kind, matching the kinds of the parameters in order.
NumPtr userNumberCall(const UserFunction& function, CallExprs args);
StrPtr userStringCall(const UserFunction& function, CallExprs args, int scratch);

} // namespace tavena::basic
