/* A minimal notification area (the freedesktop.org system tray protocol over XEmbed) for
 * checking the program's tray icon under Xvfb, where no desktop provides one. It owns the
 * tray selection of screen 0, docks every icon that asks into its own window and prints one
 * line per docked icon. Build: cc -o tray-host scripts/tray-host.c -lX11 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "tray-host: no display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const Window tray = XCreateSimpleWindow(display, root, 0, 0, 240, 24, 0, 0, WhitePixel(display, screen));
  char selectionName[32];
  snprintf(selectionName, sizeof selectionName, "_NET_SYSTEM_TRAY_S%d", screen);
  const Atom selection = XInternAtom(display, selectionName, False);
  const Atom opcode = XInternAtom(display, "_NET_SYSTEM_TRAY_OPCODE", False);
  const Atom manager = XInternAtom(display, "MANAGER", False);
  const Atom orientation = XInternAtom(display, "_NET_SYSTEM_TRAY_ORIENTATION", False);
  const long horizontal = 0;
  XChangeProperty(display, tray, orientation, XA_CARDINAL, 32, PropModeReplace, (const unsigned char*)&horizontal, 1);
  XMapWindow(display, tray);
  XSetSelectionOwner(display, selection, tray, CurrentTime);
  if (XGetSelectionOwner(display, selection) != tray) {
    fprintf(stderr, "tray-host: another tray owns the selection\n");
    return 1;
  }
  XClientMessageEvent announce = {0};
  announce.type = ClientMessage;
  announce.window = root;
  announce.message_type = manager;
  announce.format = 32;
  announce.data.l[0] = CurrentTime;
  announce.data.l[1] = (long)selection;
  announce.data.l[2] = (long)tray;
  XSendEvent(display, root, False, StructureNotifyMask, (XEvent*)&announce);
  XFlush(display);
  printf("tray-host: ready\n");
  fflush(stdout);
  int docked = 0;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    /* Opcode 0 is SYSTEM_TRAY_REQUEST_DOCK, with the icon's window in data.l[2]. */
    if (event.type == ClientMessage && event.xclient.message_type == opcode && event.xclient.data.l[1] == 0) {
      const Window icon = (Window)event.xclient.data.l[2];
      XReparentWindow(display, icon, tray, 24 * docked++, 0);
      XResizeWindow(display, icon, 24, 24);
      XMapWindow(display, icon);
      XFlush(display);
      printf("tray-host: docked 0x%lx\n", (unsigned long)icon);
      fflush(stdout);
    }
  }
}
