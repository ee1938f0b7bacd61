// The Sun and Moon page: the live sky texts in three groups (the Sun, the Moon, the coming
// events) in a smaller type, the distance and twilight choices and the two web links at the
// bottom. The Preferences page carries the same choices as lists, and the star sign.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "shell/AstronomyPart.h"
#include "shell/NamedControl.h"
#include "shell/TForm1.h"
#include "widgets/PictureBox.h"
#include "widgets/TabSheets.h"

namespace {

using shell::NewControl;

constexpr int kTextLeft = 8;
constexpr int kTextWidth = 452;      // the texts beside the page's picture, which stands at their right
constexpr int kFullWidth = 560;  // the coming events under the picture, with their long distances
constexpr QRect kPictureStrip(464, 24, 104, 226);
constexpr int kJulianDayWidth = 200;
constexpr int kLineStep = 14;
constexpr int kGroupGap = 4;

QRadioButton* NewRadio(QWidget* page, const char* name, const QString& caption, QRect geometry) {
  auto* radio = NewControl<QRadioButton>(page, name, geometry);
  radio->setText(caption);
  radio->setAutoExclusive(false);  // none is checked while the distances are in AU
  return radio;
}

}  // namespace

void AstronomyPart::BuildSunAndMoonPage() {
  TForm1& form = Form();
  QWidget* page = form.AstronomyTabSheet;
  QFont small = page->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);

  SunAndMoonImage = NewControl<widgets::TPictureBox>(page, "SunAndMoonImage", kPictureStrip);
  SunAndMoonImage->setToolTip(QStringLiteral("Right-click for the picture's brightness"));

  // The texts, a row each.
  int top = 6;
  auto place = [&](std::initializer_list<QLabel*> row, int across = kTextWidth) {
    const int width = across / static_cast<int>(row.size());
    int left = kTextLeft;
    for (QLabel* label : row) {
      label->setFont(small);
      label->setGeometry(left, top, width - 4, kLineStep - 1);
      left += width;
    }
    top += kLineStep;
  };
  // The Julian day; the moment (AstroLabel4) stands at its right.
  place({AstroLabel5}, kJulianDayWidth);
  top += kGroupGap;
  for (QLabel* line : {AstroLabel6, AstroLabel8, AstroLabel10, AstroLabel11, AstroLabel23}) place({line});
  place({SAzText, SaltText, MAzText, MAltText});
  place({AstroLabel7});
  top += kGroupGap;
  for (QLabel* line : {AstroLabel12, AstroLabel13, AstroLabel9, AstroLabel16, AstroLabel18, AstroLabel17,
                       RxAstroLabel22, AstroLabel644, AstroLabel565})
    place({line});
  top += kGroupGap;
  for (QLabel* line : {AstroLabel642, AstroLabel643, AstroLabel528, AstroLabel641, SolarEclipseLabel,
                       LunarEclipseLabel, AstroLabel20})
    place({line}, kFullWidth);
  top += kGroupGap + 2;

  // The choices, a row each, and the links at their right.
  auto caption = [&](const char* name, const QString& text) {
    QLabel* label = NewControl<QLabel>(page, name, QRect(kTextLeft, top + 2, 70, 18));
    label->setText(text);
  };
  caption("DistanceCaption", QStringLiteral("Distances:"));
  RadioButton4 = NewRadio(page, "RadioButton4", QStringLiteral("Miles"), QRect(80, top, 70, 22));
  RadioButton5 = NewRadio(page, "RadioButton5", QStringLiteral("Kilometres"), QRect(152, top, 100, 22));
  RadioButton6 = NewRadio(page, "RadioButton6", QStringLiteral("Earth radii"), QRect(254, top, 100, 22));
  SpeedButton74 = NewControl<QToolButton>(page, "SpeedButton74", QRect(400, top, 168, 22));
  SpeedButton74->setText(QStringLiteral("Human Spaceflight News"));
  top += 24;
  caption("TwilightCaption", QStringLiteral("Twilight:"));
  RadioButton1 = NewRadio(page, "RadioButton1", QStringLiteral("Civil"), QRect(80, top, 70, 22));
  RadioButton2 = NewRadio(page, "RadioButton2", QStringLiteral("Nautical"), QRect(152, top, 100, 22));
  RadioButton3 = NewRadio(page, "RadioButton3", QStringLiteral("Astronomical"), QRect(254, top, 110, 22));
  SpeedButton76 = NewControl<QToolButton>(page, "SpeedButton76", QRect(400, top, 168, 22));
  SpeedButton76->setText(QStringLiteral("Interactive Sky Chart"));

  struct Click {
    QRadioButton* button;
    void (AstronomyPart::*handler)();
  };
  for (const Click& c : {Click{RadioButton4, &AstronomyPart::RadioButton4Click},
                         Click{RadioButton5, &AstronomyPart::RadioButton5Click},
                         Click{RadioButton6, &AstronomyPart::RadioButton6Click},
                         Click{RadioButton1, &AstronomyPart::RadioButton1Click},
                         Click{RadioButton2, &AstronomyPart::RadioButton2Click},
                         Click{RadioButton3, &AstronomyPart::RadioButton3Click}})
    QObject::connect(c.button, &QRadioButton::clicked, &form,
                     [&form, handler = c.handler] { form.RunGuarded([&form, handler] { (form.*handler)(); }); });
  QObject::connect(SpeedButton74, &QToolButton::clicked, &form, [&form] { form.RunGuarded([&form] { form.SpeedButton74Click(); }); });
  QObject::connect(SpeedButton76, &QToolButton::clicked, &form, [&form] { form.RunGuarded([&form] { form.SpeedButton76Click(); }); });
  QObject::connect(form.PageControl1, &widgets::TPageControl::currentChanged, &form, [&form](int index) {
    if (index == ShellPart::kAstronomyPage) form.RunGuarded([&form] { form.AstronomyTabSheetShow(); });
  });

  // The Preferences page's lists, under the shell's own.
  QWidget* preferences = form.PreferencesTabSheet;
  DistanceBox = NewControl<QComboBox>(preferences, "DistanceBox", QRect(8, 144, 260, 24));
  DistanceBox->addItems({QStringLiteral("Distances in Miles"), QStringLiteral("Distances in Kilometres"),
                         QStringLiteral("Distances in Earth Radii"), QStringLiteral("Distances in Astronomical Units")});
  TwilightBox = NewControl<QComboBox>(preferences, "TwilightBox", QRect(8, 176, 260, 24));
  TwilightBox->addItems(
      {QStringLiteral("Civil Twilight"), QStringLiteral("Nautical Twilight"), QStringLiteral("Astronomical Twilight")});
  HoroscopeList = NewControl<QComboBox>(preferences, "HoroscopeList", QRect(8, 208, 260, 24));
  HoroscopeList->addItems({QStringLiteral("Aries"), QStringLiteral("Taurus"), QStringLiteral("Gemini"),
                           QStringLiteral("Cancer"), QStringLiteral("Leo"), QStringLiteral("Virgo"),
                           QStringLiteral("Libra"), QStringLiteral("Scorpio"), QStringLiteral("Sagittarius"),
                           QStringLiteral("Capricorn"), QStringLiteral("Aquarius"), QStringLiteral("Pisces")});
  QObject::connect(DistanceBox, &QComboBox::activated, &form, [&form] { form.RunGuarded([&form] { form.DistanceBoxChange(); }); });
  QObject::connect(TwilightBox, &QComboBox::activated, &form, [&form] { form.RunGuarded([&form] { form.TwilightBoxChange(); }); });
  QObject::connect(HoroscopeList, &QComboBox::activated, &form,
                   [&form] { form.RunGuarded([&form] { form.HoroscopeListChange(); }); });
}
