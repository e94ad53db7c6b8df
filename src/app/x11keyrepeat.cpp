#include "app/x11keyrepeat.h"

#include <QGuiApplication>

#if defined(TAVENA_HAVE_X11)
#include <X11/XKBlib.h>
#endif

namespace tavena {

bool requestDetectableAutoRepeat()
{
#if defined(TAVENA_HAVE_X11)
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return false;
    Bool supported = False;
    // The flag belongs to the client's connection, so it must be Qt's own.
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
    return supported;
#else
    return false;
#endif
}

} // namespace tavena
