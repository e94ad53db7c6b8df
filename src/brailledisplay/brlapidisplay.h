#pragma once
// The Braille display through BRLTTY's BrlAPI. The connection is made from the event loop, never
// during start-up; its socket is read when Qt sees data on it; a daemon that goes away is
// dropped without a word and sought again every retry interval, so a display that comes back
// shows what it showed before. Where BrlAPI is found comes from libbrlapi's own defaults and
// the BRLAPI_HOST and BRLAPI_AUTH variables.

#include "brailledisplay/brailledisplay.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QSocketNotifier;
typedef struct brlapi_handle_t brlapi_handle_t;

namespace tavena {

class BrlapiDisplay : public QObject, public BrailleDisplay {
public:
    explicit BrlapiDisplay(int retryMs = 2000);
    ~BrlapiDisplay() override;

    int width() const override { return m_handle ? m_width : 0; }
    void claim() override;
    void release() override;
    void show(const std::string& utf8, int caretCell) override;

    // Connected to a BrlAPI server now.
    bool connected() const { return m_handle != nullptr; }

private:
    struct HandleDeleter {
        void operator()(brlapi_handle_t* handle) const;
    };
    // Forgets the size watch and closes the handle; no retry.
    void closeConnection();

    void connectToServer();
    void takeTty();
    void write();
    void readKeys();
    // Closes the connection at once and tries again after the retry interval.
    void drop();
    // A call failed: a connection that broke is dropped; other refusals leave it as it is.
    void checkFailure();
    void announceChange();
    struct Callbacks; // libbrlapi's C callbacks
    friend struct Callbacks;

    std::unique_ptr<brlapi_handle_t, HandleDeleter> m_handle;
    void* m_sizeWatch = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_retry;
    bool m_wanted = false; // a window of ours is active and wants the display
    bool m_inTty = false;
    int m_width = 0;
    std::string m_text;
    int m_caret = -1;
};

} // namespace tavena
