#include "brailledisplay/brlapidisplay.h"

#include "brailledisplay/brlapikeys.h"

#include <QSocketNotifier>
#include <QString>
#include <brlapi.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace tavena {

struct BrlapiDisplay::Callbacks {
    // libbrlapi's own handler ends the process; a refused request only costs the connection,
    // which is made again. Nothing may be called back into libbrlapi from here.
    static void exception(brlapi_handle_t* handle, int, brlapi_packetType_t, const void*, size_t)
    {
        auto* self = static_cast<BrlapiDisplay*>(brlapi__getClientData(handle));
        QTimer::singleShot(0, self, [self] { self->drop(); });
    }

    static void sizeChanged(brlapi_param_t, brlapi_param_subparam_t, brlapi_param_flags_t, void* priv,
                            const void* data, size_t length)
    {
        auto* self = static_cast<BrlapiDisplay*>(priv);
        brlapi_param_displaySize_t size{};
        if (length >= sizeof size)
            std::memcpy(&size, data, sizeof size);
        self->m_width = static_cast<int>(size.columns);
        // Writing from inside libbrlapi's read would wait on itself: the event loop does it.
        QTimer::singleShot(0, self, [self] { self->announceChange(); });
    }
};

void BrlapiDisplay::HandleDeleter::operator()(brlapi_handle_t* handle) const
{
    brlapi__closeConnection(handle);
    std::free(handle);
}

BrlapiDisplay::BrlapiDisplay(int retryMs)
{
    // A write to a daemon that has just gone would otherwise end the program.
    std::signal(SIGPIPE, SIG_IGN);
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] { connectToServer(); });
    QTimer::singleShot(0, this, [this] { connectToServer(); });
}

BrlapiDisplay::~BrlapiDisplay()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
    closeConnection();
}

void BrlapiDisplay::closeConnection()
{
    if (m_sizeWatch)
        brlapi__unwatchParameter(m_handle.get(), m_sizeWatch);
    m_sizeWatch = nullptr;
    m_handle.reset();
}

void BrlapiDisplay::connectToServer()
{
    if (m_handle)
        return;
    auto* raw = static_cast<brlapi_handle_t*>(std::malloc(brlapi_getHandleSize()));
    if (!raw)
        return;
    const brlapi_fileDescriptor fd = brlapi__openConnection(raw, nullptr, nullptr);
    if (fd == BRLAPI_INVALID_FILE_DESCRIPTOR) {
        std::free(raw);
        m_retry.start();
        return;
    }
    m_handle.reset(raw);
    brlapi__setClientData(raw, this);
    brlapi__setExceptionHandler(raw, &Callbacks::exception);
    // A daemon whose display is not there yet has no cells; it tells when that changes.
    brlapi_param_displaySize_t size{};
    m_sizeWatch = brlapi__watchParameter(raw, BRLAPI_PARAM_DISPLAY_SIZE, 0, BRLAPI_PARAMF_GLOBAL,
                                         &Callbacks::sizeChanged, this, &size, sizeof size);
    if (!m_sizeWatch) {
        unsigned int rows = 0;
        brlapi__getDisplaySize(raw, &size.columns, &rows);
    }
    m_width = static_cast<int>(size.columns);

    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readKeys(); });
    if (m_wanted)
        takeTty();
    announceChange();
}

void BrlapiDisplay::drop()
{
    if (!m_handle)
        return;
    m_inTty = false;
    m_width = 0;
    // The notifier may be the one whose signal is running.
    m_notifier->setEnabled(false);
    m_notifier.release()->deleteLater();
    closeConnection();
    m_retry.start();
}

void BrlapiDisplay::checkFailure()
{
    if (brlapi_errno == BRLAPI_ERROR_EOF || brlapi_errno == BRLAPI_ERROR_LIBCERR)
        QTimer::singleShot(0, this, [this] { drop(); });
}

void BrlapiDisplay::announceChange()
{
    if (m_inTty)
        write();
    if (changed)
        changed();
}

void BrlapiDisplay::takeTty()
{
    // Under X there is no console of our own: the path of the window's virtual terminal, which
    // libbrlapi takes from WINDOWPATH or XDG_VTNR, is the place asked for.
    if (brlapi__enterTtyModeWithPath(m_handle.get(), nullptr, 0, nullptr) < 0) {
        checkFailure();
        return;
    }
    m_inTty = true;
}

void BrlapiDisplay::claim()
{
    m_wanted = true;
    if (m_handle && !m_inTty) {
        takeTty();
        write();
    }
}

void BrlapiDisplay::release()
{
    m_wanted = false;
    if (!m_inTty)
        return;
    m_inTty = false;
    // An empty write takes our text off, so that what lies under it shows at once.
    const brlapi_writeArguments_t clear = BRLAPI_WRITEARGUMENTS_INITIALIZER;
    if (brlapi__write(m_handle.get(), &clear) < 0 || brlapi__leaveTtyMode(m_handle.get()) < 0)
        checkFailure();
}

void BrlapiDisplay::show(const std::string& utf8, int caretCell)
{
    m_text = utf8;
    m_caret = caretCell;
    if (m_inTty)
        write();
}

void BrlapiDisplay::write()
{
    if (!m_inTty || m_width <= 0)
        return;
    // Exactly one line of cells: the text cut or padded to the display's width.
    QList<uint> cells = QString::fromUtf8(m_text).toUcs4();
    cells.resize(m_width, ' ');
    const QByteArray text = QString::fromUcs4(reinterpret_cast<const char32_t*>(cells.constData()), m_width).toUtf8();
    std::vector<unsigned char> marks(static_cast<size_t>(m_width), 0);
    if (m_caret >= 0 && m_caret < m_width)
        marks[static_cast<size_t>(m_caret)] = BRLAPI_DOT7 | BRLAPI_DOT8;

    brlapi_writeArguments_t arguments = BRLAPI_WRITEARGUMENTS_INITIALIZER;
    arguments.regionBegin = 1;
    arguments.regionSize = m_width;
    arguments.text = text.constData();
    arguments.textSize = static_cast<int>(text.size());
    // Named, so that the program's C locale plays no part.
    arguments.charset = "UTF-8";
    arguments.orMask = marks.data();
    arguments.cursor = BRLAPI_CURSOR_OFF;
    if (brlapi__write(m_handle.get(), &arguments) < 0)
        checkFailure();
}

void BrlapiDisplay::readKeys()
{
    if (!m_handle)
        return;
    // The keys are handed on only after the reading, since a key may open a modal window whose
    // event loop comes back here, or lose the connection.
    std::vector<DisplayKey> keys;
    for (;;) {
        brlapi_keyCode_t code = 0;
        const int got = brlapi__readKey(m_handle.get(), 0, &code);
        if (got > 0) {
            if (const std::optional<DisplayKey> key = displayKey(code))
                keys.push_back(*key);
            continue;
        }
        if (got == 0)
            break;
        // A parameter's news interrupts the read; that is not an error.
        if (brlapi_errno == BRLAPI_ERROR_LIBCERR && brlapi_libcerrno == EINTR)
            continue;
        drop();
        break;
    }
    for (const DisplayKey& key : keys)
        if (keyPressed)
            keyPressed(key);
}

} // namespace tavena
