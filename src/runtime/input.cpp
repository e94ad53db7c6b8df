#include "runtime/tavcommands.h"

#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"

namespace tavena {
namespace {

std::string trimmedControls(const std::string& s)
{
    size_t begin = 0, end = s.size();
    while (begin < end && static_cast<unsigned char>(s[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(s[end - 1]) <= 32)
        --end;
    return s.substr(begin, end - begin);
}

} // namespace

std::optional<std::string> TavCommands::entry()
{
    return m_host.dataEntry();
}

void TavCommands::input(std::string& variable, std::uint8_t mode)
{
    if (mode == 0 || mode == 2)
        pendinginput.clear();

    if (pendinginput.empty()) {
        if (mode != 0)
            print(TResourceLocalizer::GetString(m_languagebase, sid::EnterData), 0);
        if (const std::optional<std::string> entry = m_host.dataEntry()) {
            if (transcript)
                transcript->entered(*entry);
            pendinginput = trimmedControls(*entry);
            if (!pendinginput.empty() && pendinginput.front() == ',') {
                // An entry that starts with a comma gives an empty first field.
                variable.clear();
                pendinginput.erase(0, 1);
                return;
            }
        }
    }
    if (pendinginput.empty())
        return;

    if (pendinginput.front() == ',')
        pendinginput.erase(0, 1);
    pendinginput = trimmedControls(pendinginput);

    std::string field;
    if (!pendinginput.empty() && pendinginput.front() == '"') {
        const size_t close = pendinginput.find('"', 1);
        if (close == std::string::npos) {
            field = pendinginput.substr(1);
            pendinginput.clear();
        } else {
            field = pendinginput.substr(1, close - 1);
            pendinginput = trimmedControls(pendinginput.substr(close + 1));
        }
    } else {
        const size_t comma = pendinginput.find(',');
        if (comma == std::string::npos) {
            field = pendinginput;
            pendinginput.clear();
        } else {
            field = pendinginput.substr(0, comma);
            pendinginput = trimmedControls(pendinginput.substr(comma + 1));
        }
    }
    variable = field;
}

} // namespace tavena
