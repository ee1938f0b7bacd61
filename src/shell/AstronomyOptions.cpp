// The distance unit, the twilight kind and the star sign, chosen by the Sun and Moon page's
// radio buttons or the Preferences page's lists; the astronomy web links.
#include <QComboBox>
#include <QRadioButton>

#include "shell/AstronomyPart.h"
#include "shell/TForm1.h"

namespace {

// Addresses of the two outside pages.
const QString kSpaceflightNewsPage = QStringLiteral("https://www.nasa.gov/humans-in-space/");
const QString kSkyChartPage = QStringLiteral("https://in-the-sky.org/skymap.php");

}  // namespace

void AstronomyPart::ChooseDistanceUnit(int unit) {
  TForm1& form = Form();
  form.Settings.Lx600.DistanceUnit = unit;
  form.Startup.RefreshNeeded = true;
  ShowAstronomyOptions();
}

void AstronomyPart::ChooseTwilightType(int type) {
  TForm1& form = Form();
  form.Settings.Lx600.TwilightType = type;
  form.Startup.RefreshNeeded = true;
  ShowAstronomyOptions();
}

void AstronomyPart::DistanceBoxChange() {
  const int item = DistanceBox->currentIndex();
  if (item >= 0 && item <= 3) ChooseDistanceUnit(item);
}

void AstronomyPart::TwilightBoxChange() {
  const int item = TwilightBox->currentIndex();
  if (item >= 0 && item <= 2) ChooseTwilightType(item);
}

void AstronomyPart::HoroscopeListChange() {
  const int item = HoroscopeList->currentIndex();
  if (item >= 0) Form().Settings.Lx2002.StarSignChoice = item;
}

void AstronomyPart::ShowAstronomyOptions() {
  const TForm1& form = Form();
  const int unit = form.Settings.Lx600.DistanceUnit, twilight = form.Settings.Lx600.TwilightType;
  // The radio buttons offer three units; with astronomical units none of them is checked.
  QRadioButton* const units[] = {RadioButton4, RadioButton5, RadioButton6};
  QRadioButton* const twilights[] = {RadioButton1, RadioButton2, RadioButton3};
  for (int i = 0; i < 3; ++i) {
    units[i]->setChecked(i == unit);
    twilights[i]->setChecked(i == twilight);
  }
  DistanceBox->setCurrentIndex(unit >= 0 && unit <= 3 ? unit : -1);
  TwilightBox->setCurrentIndex(twilight >= 0 && twilight <= 2 ? twilight : -1);
  const int sign = form.Settings.Lx2002.StarSignChoice;
  HoroscopeList->setCurrentIndex(sign >= 0 && sign < HoroscopeList->count() ? sign : -1);
}

void AstronomyPart::SpeedButton74Click() { Form().OpenWebSite(kSpaceflightNewsPage); }

void AstronomyPart::SpeedButton76Click() { Form().OpenWebSite(kSkyChartPage); }

void AstronomyPart::AstronomyTabSheetShow() {
  TForm1& form = Form();
  form.ShowFullSizePage(form.AstronomyTabSheet);
  ShowAstronomyOptions();
}
