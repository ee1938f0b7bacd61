// What any Qt program costs on this machine, for scripts/side-by-side to set beside Orlenda:
// one window with one label whose clock line changes every second, as the Calendar page's
// does. Nothing else is made, read or drawn.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel clock;
  const auto tell = [&clock] {
    clock.setText(QDateTime::currentDateTime().toString(QStringLiteral("dddd, d MMMM yyyy  hh:mm:ss")));
  };
  tell();
  clock.setAlignment(Qt::AlignCenter);
  clock.resize(400, 120);
  clock.show();
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, tell);
  tick.start(1000);
  return app.exec();
}
