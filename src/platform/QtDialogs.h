#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace platform {

// Message boxes and file choosers of the toolkit, owned by the main window when it exists.
class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QString title) : title_(std::move(title)) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }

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
