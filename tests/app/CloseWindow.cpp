/*
 * Asks a window to close by sending it WM_DELETE_WINDOW over a display connection opened for this
 * one message.
 */
#include "tests/app/CloseWindow.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace playtest {

void CloseWindow(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("cannot open the display");
  XEvent request{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // This only queues the event; XCloseDisplay sends what is queued before it disconnects.
  XSendEvent(display, window, False, NoEventMask, &request);
  XCloseDisplay(display);
}

}  // namespace playtest
