// The Contacts page: the filters and the list on the left, the shown contact's fields on the
// right, the commands below them. The controls go into the organiser's part; the part's
// handlers do the work.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "organiser/OrganiserPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

// `name` names the edit and, with "Caption" added, its label. An empty caption makes no label, as
// for the second to sixth address lines, which stand under the first.
struct FieldDef {
  const char* name;
  const char* caption;
  QRect edit;  // the caption stands to the left of the edit
  int captionWidth;
};

// The fields in the order of the contact record: names, work and telephones on the left,
// the address and the e-mail addresses on the right.
constexpr int kRow = 25;
// The two columns meet without a gap: the left edits end at 250 + 124 = 374, and the right
// captions start at 432 - 54 - 4 = 374. Widening one side therefore means moving the other.
constexpr int kLeftEdit = 250, kLeftWidth = 124, kLeftCaption = 72;
constexpr int kRightEdit = 432, kRightWidth = 132, kRightCaption = 54;
// Rows are 25 apart and edits 22 high, which leaves 3 between them; row 3 starts at 8 + 3 * 25 =
// 83.
QRect Left(int row, int width = kLeftWidth) { return QRect(kLeftEdit, 8 + row * kRow, width, 22); }
QRect Right(int row) { return QRect(kRightEdit, 8 + row * kRow, kRightWidth, 22); }

// The order matters more than the layout: entry i becomes ContactEdits[i], which is loaded from
// and saved to TContactRec::kFields[i]. Swapping two entries here alone would swap their data.
// Notes and Kind have no entry, since the memo and the radio buttons hold them.
const FieldDef kFieldDefs[organiser::kContactFieldCount - 2] = {
    {"TitleEdit", "Title:", Left(0, 60), kLeftCaption},
    {"SurnameEdit", "Surname:", Left(1), kLeftCaption},
    {"ChristianNameEdit", "First name:", Left(2), kLeftCaption},
    {"CompanyEdit", "Company:", Left(3), kLeftCaption},
    {"JobTitleEdit", "Job title:", Left(4), kLeftCaption},
    {"WebsiteEdit", "Website:", Left(5), kLeftCaption},
    {"Address1Edit", "Address:", Right(0), kRightCaption},
    {"Address2Edit", "", Right(1), kRightCaption},
    {"Address3Edit", "", Right(2), kRightCaption},
    {"Address4Edit", "", Right(3), kRightCaption},
    {"Address5Edit", "", Right(4), kRightCaption},
    {"Address6Edit", "", Right(5), kRightCaption},
    {"HomeEdit", "Home:", Left(6), kLeftCaption},
    {"MobileEdit", "Mobile:", Left(7), kLeftCaption},
    {"WorkEdit", "Work:", Left(8, 100), kLeftCaption},
    {"ExtensionEdit", "Extension:", Left(9, 60), kLeftCaption},
    {"FaxEdit", "Fax:", Left(10), kLeftCaption},
    {"EMail1Edit", "E-mail:", Right(6), kRightCaption},
    {"EMail2Edit", "", Right(7), kRightCaption},
};

// No button is checked here. OpenContacts checks the one from the settings, and until then
// ContactFilterDown answers with all contacts.
QToolButton* NewFilterButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                             QButtonGroup* group) {
  auto* button = NewControl<QToolButton>(parent, name, geometry);
  button->setText(text);
  button->setCheckable(true);
  group->addButton(button);
  return button;
}

}  // namespace

void OrganiserPart::BuildContactsPage() {
  TForm1& form = Form();
  QWidget* page = form.ContactsTabSheet;
  // Wraps a handler so that it runs inside RunGuarded. The closure takes no arguments, so it fits
  // every signal connected below; Qt drops the checked flag of clicked and the item of
  // itemClicked.
  auto guarded = [&form](void (TForm1::*handler)()) {
    return [&form, handler] { form.RunGuarded([&form, handler] { (form.*handler)(); }); };
  };

  // Exclusive, so pressing one filter releases the others. Qt changes the checked state before it
  // emits clicked, so the handlers already find the new filter through ContactFilterDown.
  auto* filters = new QButtonGroup(page);
  filters->setExclusive(true);
  PersonalBut = NewFilterButton(page, "PersonalBut", QRect(8, 8, 56, 24), QStringLiteral("Personal"), filters);
  BusinessBut = NewFilterButton(page, "BusinessBut", QRect(66, 8, 58, 24), QStringLiteral("Business"), filters);
  AllBut = NewFilterButton(page, "AllBut", QRect(126, 8, 42, 24), QStringLiteral("All"), filters);
  ContactsListBox = NewControl<QListWidget>(page, "ContactsListBox", QRect(8, 36, 160, 328));

  // ContactEdits sets the number of rounds, so kFieldDefs must have an entry for each of its
  // places.
  for (std::size_t i = 0; i < ContactEdits.size(); ++i) {
    const FieldDef& def = kFieldDefs[i];
    auto* edit = NewControl<QLineEdit>(page, def.name, def.edit);
    edit->setMaxLength(255);  // a field's room in the file
    edit->setReadOnly(true);
    ContactEdits[i] = edit;
    if (*def.caption) {
      // The label ends 4 short of its edit: for the surname it starts at 250 - 72 - 4 = 174 and
      // ends at 246. The joined name is a temporary that lives until the call returns.
      auto* caption = NewControl<QLabel>(page, (QByteArray(def.name) + "Caption").constData(),
                                         QRect(def.edit.x() - def.captionWidth - 4, def.edit.y(), def.captionWidth, 22));
      caption->setText(QString::fromLatin1(def.caption));
      caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  // Second names for edits already in ContactEdits, not further controls. The numbers are places
  // in kFieldDefs, the work telephone being entry 14, so they have to follow any change of order
  // there.
  TitleEdit = ContactEdits[0];
  SurnameEdit = ContactEdits[1];
  ChristianNameEdit = ContactEdits[2];
  WorkEdit = ContactEdits[14];

  // Fills the room left by the shorter work edit in row 8: that edit ends at 250 + 100 = 350, and
  // the button reaches from 352 to 374, the edge of the column.
  ToolButton71 = NewControl<QToolButton>(page, "ToolButton71", QRect(kLeftEdit + 102, 8 + 8 * kRow, 22, 22));
  ToolButton71->setText(QStringLiteral("\u260E"));  // a telephone
  ToolButton71->setToolTip(QStringLiteral("Dial the work number"));

  GroupBox3 = NewControl<QGroupBox>(page, "GroupBox3", QRect(kRightEdit - kRightCaption - 4, 8 + 8 * kRow + 2, 186, 48));
  GroupBox3->setTitle(QStringLiteral("Contact kind"));
  // Both radio buttons are children of the group box, so they exclude each other, are placed
  // relative to it, and are disabled along with it.
  PersonalRad1 = NewControl<QRadioButton>(GroupBox3, "PersonalRad1", QRect(8, 20, 80, 22));
  PersonalRad1->setText(QStringLiteral("Personal"));
  Businessrad1 = NewControl<QRadioButton>(GroupBox3, "Businessrad1", QRect(94, 20, 84, 22));
  Businessrad1->setText(QStringLiteral("Business"));
  // One kind is checked from the start, because TakeContactEditor stores anything but a checked
  // Personal as business.
  PersonalRad1->setChecked(true);
  GroupBox3->setEnabled(false);

  auto* notesCaption = NewControl<QLabel>(page, "MemoEditCaption", QRect(186, 8 + 11 * kRow, 60, 22));
  notesCaption->setText(QStringLiteral("Notes:"));
  // The memo spans 308 to 372 and ends where the command buttons begin; a taller one would cover
  // them.
  MemoEdit = NewControl<QPlainTextEdit>(page, "MemoEdit", QRect(186, 8 + 12 * kRow, 378, 64));
  // Tab moves on to the next control instead of putting a tab character into the notes.
  MemoEdit->setTabChangesFocus(true);
  MemoEdit->setReadOnly(true);

  // The first and third buttons change their meaning with the mode: while a contact is added or
  // edited they save and cancel. SetContactButtons changes their captions, and the handlers look
  // at the mode.
  NewContactBut = NewControl<QPushButton>(page, "NewContactBut", QRect(186, 372, 122, 28), QStringLiteral("New Contact"));
  EditContactBut = NewControl<QPushButton>(page, "EditContactBut", QRect(314, 372, 122, 28), QStringLiteral("Edit Contact"));
  DeleteContactBut = NewControl<QPushButton>(page, "DeleteContactBut", QRect(442, 372, 122, 28), QStringLiteral("Delete Contact"));
  Label281 = NewControl<QLabel>(page, "Label281", QRect(8, 366, 160, 36));
  Label281->setWordWrap(true);

  QObject::connect(PersonalBut, &QToolButton::clicked, &form, guarded(&TForm1::PersonalButClick));
  QObject::connect(BusinessBut, &QToolButton::clicked, &form, guarded(&TForm1::BusinessButClick));
  QObject::connect(AllBut, &QToolButton::clicked, &form, guarded(&TForm1::AllButClick));
  // itemClicked comes from the mouse only. Setting the current row in code does not emit it, so
  // the handlers call ContactsListBoxClick themselves after SelectContactRow.
  QObject::connect(ContactsListBox, &QListWidget::itemClicked, &form, guarded(&TForm1::ContactsListBoxClick));
  QObject::connect(NewContactBut, &QPushButton::clicked, &form, guarded(&TForm1::NewContactButClick));
  QObject::connect(EditContactBut, &QPushButton::clicked, &form, guarded(&TForm1::EditContactButClick));
  QObject::connect(DeleteContactBut, &QPushButton::clicked, &form, guarded(&TForm1::DeleteContactButClick));
  QObject::connect(ToolButton71, &QToolButton::clicked, &form, guarded(&TForm1::ToolButton71Click));
  // The signal comes for every change of page, so the index is checked first.
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [this, &form](int index) {
    if (index == ShellPart::kContactsPage) form.RunGuarded([this] { ContactsTabSheetShow(); });
  });
}
