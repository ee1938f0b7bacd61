/* Times a desktop program as its user waits for it, under an X server with a window manager
 * (scripts/side-by-side runs it under Xvfb and openbox). It starts the program, finds its main
 * window (the first window the window manager lists whose _NET_WM_PID is the program's and
 * which is larger than a tray icon), and follows every drawing into that window with the
 * DAMAGE extension. It prints one line of figures:
 *   mapped_ms     exec to the main window mapped
 *   drawn_ms      exec to the last drawing of the first burst (drawings less than `quiet`
 *                 apart belong to one burst)
 *   rss_kb        resident memory once settled
 *   cpu_pct       the share of one core used (utime + stime, to the nanosecond) over `idle`
 *                 seconds, from `idle-after` seconds after that
 *   click_ms      with --click X,Y (in the window): press and release there, then the time to
 *                 the last drawing of the burst it causes; repeated `clicks` times, median
 * and leaves the program running for the caller to end (its pid comes first on the line).
 * Build: cc -O2 -o side-by-side-probe scripts/side-by-side-probe.c -lX11 -lXdamage -lXtst
 * Usage: side-by-side-probe [--quiet MS] [--idle S] [--idle-after S] [--click X,Y] [--clicks N]
 *          -- PROGRAM ARGS */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static Display* dpy;
static int damage_event, damage_error;

static long window_pid(Window w) {
  static Atom pid_atom;
  if (!pid_atom) pid_atom = XInternAtom(dpy, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = NULL;
  long pid = -1;
  if (XGetWindowProperty(dpy, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
      data && n == 1)
    pid = (long)*(unsigned long*)data;
  if (data) XFree(data);
  return pid;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

/* Every top-level window made after the start is followed from its creation, before it can
 * draw: its mapping and its drawings. The main window is picked from them later. */
#define MAX_WINDOWS 256
static struct Followed {
  Window window;
  Damage damage;
  double mapped_at; /* 0 until mapped */
  double last_damage;
} followed[MAX_WINDOWS];
static int followed_count;

static struct Followed* follow(Window w) {
  for (int i = 0; i < followed_count; ++i)
    if (followed[i].window == w) return &followed[i];
  if (followed_count == MAX_WINDOWS) return NULL;
  struct Followed* f = &followed[followed_count++];
  f->window = w;
  XSelectInput(dpy, w, StructureNotifyMask);
  f->damage = XDamageCreate(dpy, w, XDamageReportNonEmpty);
  f->mapped_at = 0;
  f->last_damage = 0;
  return f;
}

static struct Followed* find_followed(Window w) {
  for (int i = 0; i < followed_count; ++i)
    if (followed[i].window == w) return &followed[i];
  return NULL;
}

/* Waits for X events until `until_ms`; returns the time of the last drawing into `target`
 * seen meanwhile (or `last`). */
static double pump(double until_ms, double last, Window target) {
  const int fd = ConnectionNumber(dpy);
  for (;;) {
    while (XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
      const double t = now_ms();
      if (e.type == damage_event + XDamageNotify) {
        XDamageNotifyEvent* d = (XDamageNotifyEvent*)&e;
        XDamageSubtract(dpy, d->damage, None, None);
        struct Followed* f = find_followed(d->drawable);
        if (f) f->last_damage = t;
        if (d->drawable == target) last = t;
      } else if (e.type == CreateNotify && e.xcreatewindow.parent == DefaultRootWindow(dpy)) {
        follow(e.xcreatewindow.window);
      } else if (e.type == MapNotify) {
        struct Followed* f = find_followed(e.xmap.window);
        if (f && !f->mapped_at) f->mapped_at = t;
      }
    }
    const double left = until_ms - now_ms();
    if (left <= 0) return last;
    struct pollfd p = {fd, POLLIN, 0};
    poll(&p, 1, left > 1 ? (int)left : 1);
  }
}

/* The program's main window: mapped, of its process, larger than a tray icon; or 0. */
static struct Followed* main_window(pid_t pid) {
  for (int i = 0; i < followed_count; ++i) {
    XWindowAttributes a;
    if (followed[i].mapped_at && window_pid(followed[i].window) == pid &&
        XGetWindowAttributes(dpy, followed[i].window, &a) && a.width > 100 && a.height > 100)
      return &followed[i];
  }
  return NULL;
}

/* Follows the burst of drawings into `target` that began (or begins) after `start`: returns
 * the time of its last drawing once `quiet` ms pass without one, or after `limit` ms. */
static double burst_end(Window target, double start, double last, double quiet, double limit) {
  for (;;) {
    last = pump(now_ms() + 5, last, target);
    const double t = now_ms();
    if (last > start && t - last >= quiet) return last;
    if (t - start >= limit) return last;
  }
}

static long rss_kb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  long kb = -1;
  if (!f) return -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "VmRSS: %ld", &kb) == 1) break;
  fclose(f);
  return kb;
}

static long long cpu_ticks(pid_t pid) {
  char path[64], buf[4096];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  buf[n] = 0;
  char* p = strrchr(buf, ')'); /* the command name may hold blanks */
  if (!p) return -1;
  long long utime = 0, stime = 0;
  /* fields after the name: state(3) ... utime(14) stime(15) */
  int field = 2;
  for (char* tok = strtok(p + 1, " "); tok; tok = strtok(NULL, " ")) {
    ++field;
    if (field == 14) utime = atoll(tok);
    if (field == 15) {
      stime = atoll(tok);
      break;
    }
  }
  return utime + stime;
}

/* The CPU time of the process so far in nanoseconds: the sum of its threads' run times (the
 * first figure of each task's schedstat), and its threads' ids, sorted. An idle reading in whole
 * clock ticks (10 ms) cannot tell 0.01 % from 0.02 % in two minutes. */
enum { kMaxThreads = 256 };
struct Threads {
  int count;
  long ids[kMaxThreads];
};
static int by_id(const void* a, const void* b) {
  const long x = *(const long*)a, y = *(const long*)b;
  return x < y ? -1 : x > y;
}
static long long cpu_ns(pid_t pid, struct Threads* threads) {
  char path[64], line[128];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR* dir = opendir(path);
  long long sum = 0;
  threads->count = 0;
  if (!dir) return -1;
  for (struct dirent* e; (e = readdir(dir));) {
    if (e->d_name[0] == '.' || threads->count == kMaxThreads) continue;
    snprintf(path, sizeof path, "/proc/%d/task/%.16s/schedstat", (int)pid, e->d_name);
    FILE* f = fopen(path, "r");
    long long ns = 0;
    if (!f) continue;
    if (fgets(line, sizeof line, f) && sscanf(line, "%lld", &ns) == 1) {
      sum += ns;
      threads->ids[threads->count++] = atol(e->d_name);
    }
    fclose(f);
  }
  closedir(dir);
  qsort(threads->ids, (size_t)threads->count, sizeof(long), by_id);
  return threads->count ? sum : -1;
}

static int same_threads(const struct Threads* a, const struct Threads* b) {
  return a->count == b->count && !memcmp(a->ids, b->ids, (size_t)a->count * sizeof(long));
}

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}

int main(int argc, char** argv) {
  double quiet = 300, idle = 0, idle_after = 0;
  int click_x = -1, click_y = -1, clicks = 5;
  int i = 1;
  for (; i < argc && strcmp(argv[i], "--"); ++i) {
    if (!strcmp(argv[i], "--quiet") && i + 1 < argc) quiet = atof(argv[++i]);
    else if (!strcmp(argv[i], "--idle") && i + 1 < argc) idle = atof(argv[++i]);
    else if (!strcmp(argv[i], "--idle-after") && i + 1 < argc) idle_after = atof(argv[++i]);
    else if (!strcmp(argv[i], "--click") && i + 1 < argc) sscanf(argv[++i], "%d,%d", &click_x, &click_y);
    else if (!strcmp(argv[i], "--clicks") && i + 1 < argc) clicks = atoi(argv[++i]);
  }
  if (i + 1 >= argc) {
    fprintf(stderr, "usage: side-by-side-probe [--quiet MS] [--idle S] [--idle-after S] [--click X,Y] [--clicks N] "
                    "-- PROGRAM ARGS\n");
    return 2;
  }
  dpy = XOpenDisplay(NULL);
  if (!dpy || !XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
    fprintf(stderr, "side-by-side-probe: no display or no DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(ignore_errors);
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  XSync(dpy, False);

  const double t0 = now_ms();
  const pid_t pid = fork();
  if (pid == 0) {
    /* The program's own output is not the probe's: the caller reads the probe's line to its end. */
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execvp(argv[i + 1], argv + i + 1);
    _exit(127);
  }
  struct Followed* f = NULL;
  while (!f && now_ms() - t0 < 30000) {
    pump(now_ms() + 2, 0, 0);
    f = main_window(pid);
  }
  if (!f) {
    printf("pid=%d error=no-window\n", (int)pid);
    return 1;
  }
  const Window w = f->window;
  const double mapped_at = f->mapped_at;
  const double drawn = burst_end(w, mapped_at, f->last_damage, quiet, 10000);
  /* Settle, then memory and the idle share of one core. */
  pump(now_ms() + 2000, 0, w);
  const long rss = rss_kb(pid);
  double cpu = -1;
  if (idle > 0) {
    pump(now_ms() + idle_after * 1000, 0, w);
    static struct Threads threads_before, threads_after;
    const long long ticks_before = cpu_ticks(pid), ns_before = cpu_ns(pid, &threads_before);
    const double from = now_ms();
    pump(from + idle * 1000, 0, w);
    const long long ticks_after = cpu_ticks(pid), ns_after = cpu_ns(pid, &threads_after);
    const double seconds = (now_ms() - from) / 1000;
    /* A thread that ended in between takes its run time with it: then the ticks, which keep it. */
    if (ticks_before < 0 || ticks_after < 0)
      cpu = -1;
    else if (ns_before >= 0 && ns_after >= 0 && same_threads(&threads_before, &threads_after))
      cpu = 100.0 * (double)(ns_after - ns_before) / 1e9 / seconds;
    else
      cpu = 100.0 * (double)(ticks_after - ticks_before) / (double)sysconf(_SC_CLK_TCK) / seconds;
  }
  double click_median = -1;
  if (click_x >= 0 && clicks > 0) {
    double* times = calloc((size_t)clicks, sizeof(double));
    int x, y;
    Window child;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), click_x, click_y, &x, &y, &child);
    for (int c = 0; c < clicks; ++c) {
      /* Start between two ticks of a clock shown in the window: half a second after the
       * drawings calm down. */
      burst_end(w, now_ms(), 0, 150, 1500);
      XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
      XSync(dpy, False);
      pump(now_ms() + 50, 0, w);
      const double start = now_ms();
      XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
      XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
      XFlush(dpy);
      times[c] = burst_end(w, start, start, 100, 3000) - start;
    }
    qsort(times, (size_t)clicks, sizeof(double), by_value);
    click_median = times[clicks / 2];
    free(times);
  }
  printf("pid=%d mapped_ms=%.1f drawn_ms=%.1f rss_kb=%ld cpu_pct=%.3f click_ms=%.1f\n", (int)pid, mapped_at - t0,
         drawn - t0, rss, cpu, click_median);
  fflush(stdout);
  XCloseDisplay(dpy);
  return 0;
}
