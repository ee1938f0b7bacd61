// The Sundial page: the dial for the home latitude with the shadow of now, and two lines
// under it.
#include <QDateTime>
#include <QLabel>
#include <cmath>

#include "platform/PlatformServices.h"
#include "shell/AstronomyPart.h"
#include "shell/NamedControl.h"
#include "shell/SundialView.h"
#include "shell/TForm1.h"
#include "skytexts/SundialTexts.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

// Days after start-up after which a show asks for the dial to be drawn again.
constexpr double kSundialRefreshDays = 0.0027;

}  // namespace

void AstronomyPart::BuildSundialPage() {
  TForm1& form = Form();
  QWidget* page = form.SunDialTabSheet;
  SundialDial = NewControl<shell::SundialView>(page, "SundialDial", QRect(48, 16, 480, 272));
  SundialCaptionLabel = NewControl<QLabel>(page, "SundialCaptionLabel", QRect(8, 306, 560, 18));
  SundialSunLabel = NewControl<QLabel>(page, "SundialSunLabel", QRect(8, 328, 560, 18));
  for (QLabel* line : {SundialCaptionLabel, SundialSunLabel}) line->setAlignment(Qt::AlignCenter);
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == ShellPart::kSundialPage) form.RunGuarded([&form] { form.SunDialTabSheetShow(); });
  });
}

void AstronomyPart::SunDialTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.SunDialTabSheet);
  const double now = platform::ToDateTimeValue(form.Services().clock.Now());
  if (std::fabs(now - form.Startup.SundialBaseTime) > kSundialRefreshDays) form.Startup.SundialRefreshDue = true;
  DrawSundial();
}

void AstronomyPart::DrawSundial() {
  TForm1& form = Form();
  const QDateTime now = form.Services().clock.Now();
  const skytexts::THomeSky home = HomeSky(true);
  astronomy::TPlanetObserver observer = HomeObserver(now.date(), now.time());
  observer.DSTHours = home.DSTActive ? 1 : 0;  // the home clock's state now
  const astronomy::TSundialSun sun = astronomy::SundialSun(observer);
  SundialDial->Show(home.Latitude, sun);
  SundialCaptionLabel->setText(skytexts::SundialCaption(home.Latitude));
  SundialSunLabel->setText(skytexts::SundialSunText(sun, home.Clock24Hour));
}
