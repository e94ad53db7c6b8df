#include "locale/integertext.h"

namespace tavena {
namespace {

int digitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool readInt32(std::string_view t, HexPrefix prefixes, std::int32_t& value)
{
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (!t.empty() && t[0] == '$') {
        base = 16;
        t.remove_prefix(1);
    } else if (prefixes == HexPrefix::DollarOr0x && t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty())
        return false;
    std::int64_t n = 0;
    for (const char c : t) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return false;
        n = n * base + digit;
        if (n > 0xFFFFFFFFLL)
            return false;
    }
    if (base == 10 && n > (negative ? 2147483648LL : 2147483647LL))
        return false;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? -n : n));
    return true;
}

} // namespace tavena
