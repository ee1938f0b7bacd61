// The labels the live sky texts go to, on the Sun and Moon, Moon, Events and Calendar pages.
// They stand in plain rows until those pages are laid out; the texts come from the tick.
#include <QLabel>

#include "shell/AstronomyPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "skytexts/MoonTexts.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

constexpr int kLeft = 8;
constexpr int kTop = 6;
constexpr int kRow = 17;
constexpr int kWidth = 560;
constexpr int kMoonLinesWidth = 400;

// A column of labels, one per row, from the top of a page.
class LabelRows {
 public:
  explicit LabelRows(QWidget* page, int top = kTop, int width = kWidth) : page_(page), top_(top), width_(width) {}
  QLabel* Next(const char* name) {
    return NewControl<QLabel>(page_, name, QRect(left_, top_ + kRow * row_++, width_, kRow - 1));
  }
  // Several short labels side by side on one row.
  template <std::size_t N>
  void Row(QLabel* (&labels)[N], const char* const (&names)[N]) {
    const int width = width_ / static_cast<int>(N);
    for (std::size_t i = 0; i < N; ++i)
      labels[i] = NewControl<QLabel>(
          page_, names[i], QRect(left_ + width * static_cast<int>(i), top_ + kRow * row_, width - 4, kRow - 1));
    ++row_;
  }

 private:
  QWidget* page_;
  int top_;
  int width_;
  int left_ = kLeft;
  int row_ = 0;
};

}  // namespace

void AstronomyPart::BuildSkyTextLabels() {
  TForm1& form = Form();

  LabelRows sun(form.AstronomyTabSheet);
  AstroLabel5 = sun.Next("AstroLabel5");
  AstroLabel6 = sun.Next("AstroLabel6");
  AstroLabel8 = sun.Next("AstroLabel8");
  AstroLabel10 = sun.Next("AstroLabel10");
  AstroLabel11 = sun.Next("AstroLabel11");
  AstroLabel23 = sun.Next("AstroLabel23");
  QLabel* now[4];
  sun.Row(now, {"SAzText", "SaltText", "MAzText", "MAltText"});
  SAzText = now[0];
  SaltText = now[1];
  MAzText = now[2];
  MAltText = now[3];
  AstroLabel7 = sun.Next("AstroLabel7");
  AstroLabel12 = sun.Next("AstroLabel12");
  AstroLabel13 = sun.Next("AstroLabel13");
  AstroLabel9 = sun.Next("AstroLabel9");
  AstroLabel16 = sun.Next("AstroLabel16");
  AstroLabel18 = sun.Next("AstroLabel18");
  AstroLabel17 = sun.Next("AstroLabel17");
  RxAstroLabel22 = sun.Next("RxAstroLabel22");
  AstroLabel644 = sun.Next("AstroLabel644");
  AstroLabel565 = sun.Next("AstroLabel565");
  AstroLabel642 = sun.Next("AstroLabel642");
  AstroLabel643 = sun.Next("AstroLabel643");
  AstroLabel528 = sun.Next("AstroLabel528");
  AstroLabel641 = sun.Next("AstroLabel641");
  SolarEclipseLabel = sun.Next("SolarEclipseLabel");
  LunarEclipseLabel = sun.Next("LunarEclipseLabel");
  AstroLabel20 = sun.Next("AstroLabel20");

  // Left of the web link at the page's top right.
  LabelRows moon(form.MoonTabSheet, kTop, kMoonLinesWidth);
  RXMoonLabel198 = moon.Next("RXMoonLabel198");
  MoonLabel197 = moon.Next("MoonLabel197");

  LabelRows events(form.EventsTabSheet);
  EventLabel194 = events.Next("EventLabel194");

  // The calendar's lines under the date chooser and the Moon's picture (top right).
  constexpr int kPicture = skytexts::kMoonImageSize;
  LabelRows calendar(form.CalendarTabSheet, kTop + kPicture + 4);
  Label448 = calendar.Next("Label448");
  Label446 = calendar.Next("Label446");
  Label493 = calendar.Next("Label493");
  Label487 = calendar.Next("Label487");
  Label492 = calendar.Next("Label492");
  Label490 = calendar.Next("Label490");
  Label517 = calendar.Next("Label517");
  Image1 =
      NewControl<QLabel>(form.CalendarTabSheet, "Image1", QRect(kLeft + kWidth - kPicture, kTop, kPicture, kPicture));
}
