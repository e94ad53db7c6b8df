#pragma once
// The integer stack on which GOSUB leaves its return code and RETURN takes it.

#include <cstdint>
#include <optional>
#include <vector>

namespace tavena {

class ReturnStack {
public:
    void clearstack() { m_values.clear(); }
    void push(std::int32_t value) { m_values.push_back(value); }
    // The top value, removed; nullopt when the stack is empty.
    std::optional<std::int32_t> pop()
    {
        if (m_values.empty())
            return std::nullopt;
        const std::int32_t value = m_values.back();
        m_values.pop_back();
        return value;
    }
    bool empty() const { return m_values.empty(); }
    size_t size() const { return m_values.size(); }

private:
    std::vector<std::int32_t> m_values;
};

} // namespace tavena
