#pragma once
// Message boxes for a benchmark: each answers OK at once, is counted and its text is written to
// the error output, so a benchmark that meets one says so instead of waiting for a click.
#include <QString>
#include <cstdio>

#include "platform/Dialogs.h"

namespace benchdialogs {

class SilentDialogs final : public platform::Dialogs {
 public:
  int MessageDlg(const QString& text, platform::MsgType, unsigned, const QString&) override {
    Tell(text);
    return platform::mrOk;
  }
  void ShowMessage(const QString& text) override { Tell(text); }
  void ShowException(const QString& text) override { Tell(text); }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
  int count = 0;

 private:
  void Tell(const QString& text) {
    if (count++ < 3) std::fprintf(stderr, "message box: %s\n", qPrintable(text));
  }
};

}  // namespace benchdialogs
