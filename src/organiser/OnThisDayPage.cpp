// The On This Day page: the date and the day's notes at the top, the quotation editor below
// them. The controls go into the organiser's part; the part's handlers do the work.
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "organiser/OrganiserPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

QToolButton* NewToolButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                           const QString& tip) {
  auto* button = NewControl<QToolButton>(parent, name, geometry);
  button->setText(text);
  button->setToolTip(tip);
  return button;
}

}  // namespace

void OrganiserPart::BuildOnThisDayPage() {
  TForm1& form = Form();
  QWidget* page = form.OnThisDayTabSheet;
  auto guarded = [&form](void (TForm1::*handler)()) {
    return [&form, handler] { form.RunGuarded([&form, handler] { (form.*handler)(); }); };
  };

  // The page's picture fills it behind every other control: it shows in the page's margins,
  // and under the quotation editor's place when the editor is put away.
  OnThisDayImg = NewControl<widgets::TPictureBox>(page, "OnThisDayImg", QRect(0, 0, 572, 420));
  OnThisDayImg->SetStretch(true);
  OnThisDayImg->lower();
  OnThisDayPicker = NewControl<QDateEdit>(page, "OnThisDayPicker", QRect(8, 8, 220, 24));
  Memo1 = NewControl<QPlainTextEdit>(page, "Memo1", QRect(8, 40, 556, 226));
  // The scroll bar comes whenever the laid-out text (long lines wrap) does not fit.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ToolButton26 = NewToolButton(page, "ToolButton26", QRect(236, 8, 60, 24), QStringLiteral("Undo"),
                               QStringLiteral("Undo the last edit of the notes"));
  ToolButton27 = NewToolButton(page, "ToolButton27", QRect(300, 8, 70, 24), QStringLiteral("Restore"),
                               QStringLiteral("Bring back the notes as they were before the last save"));
  QObject::connect(ToolButton26, &QToolButton::clicked, &form, guarded(&TForm1::ToolButton26Click));
  QObject::connect(ToolButton27, &QToolButton::clicked, &form, guarded(&TForm1::ToolButton27Click));
  // Code that sets the picker blocks its signals and calls the road itself.
  QObject::connect(OnThisDayPicker, &QDateEdit::dateChanged, &form, guarded(&TForm1::OnThisDayPickerChange));
  // An edit is saved when the page is left; showing the page shows the Calendar page's date.
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    form.RunGuarded([&form, index] {
      if (index == TForm1::kOnThisDayPage)
        form.OnThisDayTabSheetShow();
      else
        (void)form.SaveOnThisDayEdit();
    });
  });

  QuoteBut = NewToolButton(page, "QuoteBut", QRect(456, 8, 108, 24), QStringLiteral("Quotations"),
                           QStringLiteral("Show or hide the quotation editor"));
  QuoteBut->setCheckable(true);
  QObject::connect(QuoteBut, &QToolButton::clicked, &form, guarded(&TForm1::QuoteButClick));

  QuotePanel = NewControl<QFrame>(page, "QuotePanel", QRect(8, 274, 556, 146));
  QuotePanel->setFrameShape(QFrame::StyledPanel);
  // The editor keeps the page's own background over the picture, so that its captions read.
  QuotePanel->setAutoFillBackground(true);
  QWidget* panel = QuotePanel;

  Memo3 = NewControl<QPlainTextEdit>(panel, "Memo3", QRect(6, 6, 544, 68));
  Memo3->setTabChangesFocus(true);

  NewControl<QLabel>(panel, "QuoteAuthorCaption", QRect(6, 84, 48, 20), QStringLiteral("Author:"));
  AuthorEdit = NewControl<QLineEdit>(panel, "AuthorEdit", QRect(56, 82, 196, 24));
  SpeedButton79 = NewToolButton(panel, "SpeedButton79", QRect(254, 82, 34, 24), QStringLiteral("Find"),
                                QStringLiteral("The next quotation by this author"));
  NewControl<QLabel>(panel, "QuoteCategoryCaption", QRect(300, 84, 60, 20), QStringLiteral("Category:"));
  CategoryEdit = NewControl<QLineEdit>(panel, "CategoryEdit", QRect(362, 82, 152, 24));
  SpeedButton78 = NewToolButton(panel, "SpeedButton78", QRect(516, 82, 34, 24), QStringLiteral("Find"),
                                QStringLiteral("The next quotation in this category"));
  // A field holds at most 255 characters in the file.
  AuthorEdit->setMaxLength(organiser::kQuoteFieldBytes - 1);
  CategoryEdit->setMaxLength(organiser::kQuoteFieldBytes - 1);

  struct MoveDef {
    const char* name;
    const char* tip;
  };
  static const MoveDef kMoves[4] = {
      {"QuoteFirstBut", "The first quotation"},
      {"QuotePreviousBut", "The previous quotation"},
      {"QuoteNextBut", "The next quotation"},
      {"QuoteLastBut", "The last quotation"},
  };
  // Their icons come with the page's first show (ShowQuoteMoveIcons).
  for (int i = 0; i < 4; ++i) {
    QToolButton* button = NewToolButton(panel, kMoves[i].name, QRect(6 + 28 * i, 114, 26, 26), {},
                                        QString::fromLatin1(kMoves[i].tip));
    const auto move = organiser::TQuoteMove(i);
    QObject::connect(button, &QToolButton::clicked, &form,
                     [&form, move] { form.RunGuarded([&form, move] { form.GoToQuote(move); }); });
    QuoteMoveButtons[std::size_t(i)] = button;
  }
  Label333 = NewControl<QLabel>(panel, "Label333", QRect(120, 114, 76, 26));
  Label333->setAlignment(Qt::AlignCenter);
  SpeedButton81 = NewToolButton(panel, "SpeedButton81", QRect(198, 114, 60, 26), QStringLiteral("Random"),
                                QStringLiteral("A quotation at random"));

  Button18 = NewControl<QPushButton>(panel, "Button18", QRect(290, 114, 62, 26), QStringLiteral("New"));
  Button20 = NewControl<QPushButton>(panel, "Button20", QRect(354, 114, 62, 26), QStringLiteral("Save"));
  Button15 = NewControl<QPushButton>(panel, "Button15", QRect(418, 114, 62, 26), QStringLiteral("Insert"));
  Button6 = NewControl<QPushButton>(panel, "Button6", QRect(482, 114, 68, 26), QStringLiteral("Delete"));

  QObject::connect(SpeedButton79, &QToolButton::clicked, &form, guarded(&TForm1::SpeedButton79Click));
  QObject::connect(SpeedButton78, &QToolButton::clicked, &form, guarded(&TForm1::SpeedButton78Click));
  QObject::connect(SpeedButton81, &QToolButton::clicked, &form, guarded(&TForm1::SpeedButton81Click));
  QObject::connect(Button18, &QPushButton::clicked, &form, guarded(&TForm1::Button18Click));
  QObject::connect(Button20, &QPushButton::clicked, &form, guarded(&TForm1::Button20Click));
  QObject::connect(Button15, &QPushButton::clicked, &form, guarded(&TForm1::Button15Click));
  QObject::connect(Button6, &QPushButton::clicked, &form, guarded(&TForm1::Button6Click));
}

void OrganiserPart::ShowQuoteMoveIcons() {
  // The style's media icons are looked up in the desktop's icon theme, whose first look-up
  // reads the theme's folders: a cost the start would pay for a page seldom opened.
  static constexpr QStyle::StandardPixmap kIcons[4] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                                       QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
  for (std::size_t i = 0; i < QuoteMoveButtons.size(); ++i)
    if (QToolButton* button = QuoteMoveButtons[i]; button && button->icon().isNull())
      button->setIcon(button->style()->standardIcon(kIcons[i]));
}
