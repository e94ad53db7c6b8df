#pragma once
// Another program on the Braille display, as a screen reader or the console would be: a BrlAPI
// client of its own that holds the same terminal and writes its own text.

#include <brlapi.h>
#include <cstdlib>
#include <string>

namespace tavena::test {

class OtherClient {
public:
    OtherClient() : m_handle(static_cast<brlapi_handle_t*>(std::malloc(brlapi_getHandleSize())))
    {
        m_connected = brlapi__openConnection(m_handle, nullptr, nullptr) != BRLAPI_INVALID_FILE_DESCRIPTOR &&
                      brlapi__enterTtyModeWithPath(m_handle, nullptr, 0, nullptr) == 0;
    }
    ~OtherClient()
    {
        if (m_connected)
            brlapi__closeConnection(m_handle);
        std::free(m_handle);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool connected() const { return m_connected; }

    // What it writes shows only while no client above it holds the display.
    bool write(const std::string& text)
    {
        brlapi_writeArguments_t arguments = BRLAPI_WRITEARGUMENTS_INITIALIZER;
        arguments.regionBegin = 1;
        arguments.regionSize = -static_cast<int>(text.size());
        arguments.text = text.c_str();
        arguments.charset = "UTF-8";
        return m_connected && brlapi__write(m_handle, &arguments) == 0;
    }

private:
    brlapi_handle_t* m_handle;
    bool m_connected = false;
};

} // namespace tavena::test
