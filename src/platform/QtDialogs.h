#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace platform {

// Message boxes and file choosers of the toolkit. Each is owned by the window that asked for
// it, so the window manager keeps it above that window (also above one that stays on top) and
// the user never meets a box hidden behind its own window.
class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QString title) : title_(std::move(title)) {}
  // The main window: the owner when no window of the program is active (a message of the
  // tick while the user works in another program).
  void SetOwner(QWidget* owner) { owner_ = owner; }

  // The window that asks: the modal window on view, else the program's active window, else
  // the main window.
  QWidget* AskingWindow() const;

  int MessageDlg(const QString& text, MsgType type, unsigned buttons, const QString& caption) override;
  int MessageDlgWithCaptions(const QString& text, MsgType type, unsigned buttons,
                             const QStringList& captions) override;
  void ShowMessage(const QString& text) override;
  void ShowException(const QString& message) override;
  QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
  QString SaveFileName(const QString& title, const QString& folder, const QString& filter) override;
  QString ChooseFolder(const QString& title, const QString& folder) override;
  bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
  QColor ChooseColour(const QColor& initial) override;

 private:
  int Show(const QString& text, MsgType type, unsigned buttons, const QString& caption, const QStringList& captions);
  QString title_;
  QPointer<QWidget> owner_;
};

}  // namespace platform
