// The Preferences page's week-start option and the preview grid that shows its effect.
#include <QCheckBox>
#include <QFrame>

#include "calendarview/CalendarViewPart.h"
#include "calendarview/GridLabels.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/TabSheets.h"

namespace {

// Rows 1 to 5: Label283 + 6 (c - 1) + (r - 1) in columns 1 to 6, Label323 + (r - 1) in
// column 7; row 6: Label334 to Label340. Headers Label282 + 6 (c - 1), and Label322.
constexpr calendarview::TGridNames PreviewGridNames() {
  calendarview::TGridNames names{};
  for (int cell = 0; cell < 42; ++cell) {
    const int row = cell / 7, column = cell % 7;
    names.cells[static_cast<size_t>(cell)] = row == 5 ? 334 + column : column == 6 ? 323 + row : 283 + 6 * column + row;
  }
  names.headers = {282, 288, 294, 300, 306, 312, 322};
  return names;
}
constexpr calendarview::TGridPlacement kPreviewPlace{{2, 2}, {30, 18}, 0};

}  // namespace

void CalendarViewPart::BuildPreferencesPreview() {
  using shell::NewControl;
  TForm1& form = Form();
  QWidget* page = form.PreferencesTabSheet;
  SunMonCheckBox = NewControl<QCheckBox>(page, "SunMonCheckBox", QRect(290, 56, 270, 20));
  SunMonCheckBox->setText(QStringLiteral("Weeks start on Sunday"));
  QObject::connect(SunMonCheckBox, &QCheckBox::clicked, &form,
                   [&form] { form.RunGuarded([&form] { form.SunMonCheckBoxClick(); }); });
  QFrame* frame =
      calendarview::MakeShape(page, "PreviewFrame", Qt::white, QColor(0xC0, 0xC0, 0xC0), QRect(290, 80, 214, 130));
  static constexpr calendarview::TGridNames kNames = PreviewGridNames();
  PreviewGrid = calendarview::MakeGridLabels(frame, kPreviewPlace, kNames);
}
