#pragma once
// The application object of the program: every event is delivered under the main window's
// guard, so an exception that no handler caught ends the program through
// TForm1::AppException instead of crossing the event loop.
#include <QApplication>
#include <QPointer>

class TForm1;

class OrlendaApplication final : public QApplication {
 public:
  OrlendaApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  // From here on escaped exceptions go to the form's AppException.
  void SetMainForm(TForm1* form);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QPointer<TForm1> form_;
};
