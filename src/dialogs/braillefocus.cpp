#include "dialogs/braillefocus.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

namespace tavena {

BrailleFocus::BrailleFocus(BrailleDisplay& display, QObject* parent) : QObject(parent), m_display(display)
{
    m_display.keyPressed = [this](const DisplayKey& key) { displayKey(key); };
    m_display.changed = [this] { follow(); };
    qApp->installEventFilter(this);
}

void BrailleFocus::addView(QWidget* window, BrailleView& view)
{
    m_views.emplace_back(window, &view);
    view.changed = [this, &view] {
        if (m_view == &view)
            follow();
    };
}

void BrailleFocus::setEnabled(bool on)
{
    m_enabled = on;
    activeWindowChanged();
}

bool BrailleFocus::eventFilter(QObject* watched, QEvent* event)
{
    // Activation moves in steps (one window loses it, the next gains it): the outcome is
    // looked at once the steps are over.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        if (!m_checkPending) {
            m_checkPending = true;
            QTimer::singleShot(0, this, [this] {
                m_checkPending = false;
                activeWindowChanged();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void BrailleFocus::activeWindowChanged()
{
    QWidget* active = m_enabled ? QApplication::activeWindow() : nullptr;
    if (!active) {
        m_window = nullptr;
        m_view = nullptr;
        m_display.release();
        return;
    }
    if (active == m_window)
        return;
    m_window = active;
    const auto found = std::find_if(m_views.begin(), m_views.end(),
                                    [active](const auto& entry) { return entry.first == active; });
    m_view = found == m_views.end() ? nullptr : found->second;
    m_offset = 0;
    m_display.claim();
    follow();
}

QString BrailleFocus::text() const
{
    // A window without a view of its own (a settings dialog, a message) shows its caption.
    if (m_view)
        return m_view->brailleText();
    return m_window ? m_window->windowTitle() : QString();
}

void BrailleFocus::follow()
{
    if (!m_window)
        return;
    const int width = m_display.width();
    const int caret = m_view ? m_view->brailleCaret() : -1;
    if (width > 0) {
        if (caret >= 0 && (caret < m_offset || caret >= m_offset + width))
            m_offset = caret / width * width;
        const int length = static_cast<int>(text().size());
        if (m_offset > 0 && m_offset >= length)
            m_offset = std::max(0, (length - 1) / width * width);
    }
    render();
}

void BrailleFocus::render()
{
    if (!m_window)
        return;
    const int width = m_display.width();
    const QString line = text();
    // Without a display the whole line is kept, to be laid out when one comes.
    const QString shown = width > 0 ? line.mid(m_offset, width) : line;
    int caret = m_view ? m_view->brailleCaret() : -1;
    if (caret >= 0)
        caret -= m_offset;
    m_display.show(shown.toStdString(), caret >= 0 && (width <= 0 || caret < width) ? caret : -1);
}

void BrailleFocus::displayKey(const DisplayKey& key)
{
    if (!m_enabled || !m_window)
        return;
    const int width = std::max(1, m_display.width());
    using Kind = DisplayKey::Kind;
    switch (key.kind) {
    case Kind::PanRight:
        if (m_offset + width < text().size()) {
            m_offset += width;
            render();
        } else if (m_view) {
            m_view->brailleKey({Kind::LineDown});
            m_offset = 0;
            render();
        }
        return;
    case Kind::PanLeft:
        if (m_offset > 0) {
            m_offset = std::max(0, m_offset - width);
            render();
        } else if (m_view) {
            m_view->brailleKey({Kind::LineUp});
            m_offset = std::max(0, static_cast<int>(text().size()) - 1) / width * width;
            render();
        }
        return;
    case Kind::Route:
        if (m_view)
            m_view->brailleKey({Kind::Route, m_offset + key.cell});
        return;
    default:
        if (m_view)
            m_view->brailleKey(key);
        return;
    }
}

} // namespace tavena
