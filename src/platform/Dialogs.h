#pragma once
// Every message box and file chooser of the program goes through here, so tests answer
// them from a script and read back what was shown.
#include <QColor>
#include <QString>
#include <QStringList>

namespace platform {

enum class MsgType { Warning, Error, Information, Confirmation, Custom };

// Buttons of a message box (a set), and the answers, numbered as the platform numbers them.
enum MsgButton : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
};
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message with a caption (empty: the program's title), a kind and buttons;
  // the answer is the button pressed ("\r" in the text is a new line).
  virtual int MessageDlg(const QString& text, MsgType type, unsigned buttons, const QString& caption = {}) = 0;
  // A message whose buttons carry the given captions: the buttons stand in the order Yes, No,
  // OK, Cancel, Abort, Retry, Ignore, and each present button takes the next caption; once
  // the captions run out the buttons keep their own, and extra captions are ignored. The
  // answer is the result of the button pressed, whatever its caption says.
  virtual int MessageDlgWithCaptions(const QString& text, MsgType type, unsigned buttons,
                                     const QStringList& captions) {
    (void)captions;
    return MessageDlg(text, type, buttons);
  }
  // The plain information box with an OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // The box of an unhandled exception: its message under the program's title, stop icon, OK.
  virtual void ShowException(const QString& message) = 0;
  // File choosers; an empty result means the user cancelled. Filters are written as the
  // program always wrote them: "Caption|*.a;*.b|All Files|*.*".
  virtual QString OpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
  virtual QString SaveFileName(const QString& title, const QString& folder, const QString& filter) = 0;
  virtual QString ChooseFolder(const QString& title, const QString& folder) = 0;
  // A one-line input box with a caption, a prompt and `value` as the preset text; true with
  // the text typed in `value` when the user pressed OK, false (and `value` unchanged) when
  // the box was cancelled.
  virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    (void)caption;
    (void)prompt;
    (void)value;
    return false;
  }
  // The colour chooser, opened at `initial`; an invalid colour means the user cancelled.
  virtual QColor ChooseColour(const QColor& initial) {
    (void)initial;
    return {};
  }
};

// The caption of each button of a set, in the buttons' order (Yes, No, OK, Cancel, Abort,
// Retry, Ignore), taken one by one from `captions`; an empty text where the button keeps its
// own. Index i belongs to the i-th button present.
QStringList ButtonCaptions(unsigned buttons, const QStringList& captions);

// "\r" of the program's texts as a new line for the toolkit.
QString MessageText(const QString& text);
// A filter of the program ("Caption|*.a;*.b|All Files|*.*") in the toolkit's form
// ("Caption (*.a *.b);;All Files (*.*)"); a filter without '|' is already in that form.
QString ToolkitFileFilter(const QString& filter);

}  // namespace platform
