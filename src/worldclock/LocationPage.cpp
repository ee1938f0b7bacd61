// The Location tab: the city choice above (region, city and the city's record in three rows,
// with Store, Use and the editor's buttons), the map panel (tool bars, the large map over the
// world picture, the favourites' panels) and the city view (the small globe beside the
// time-zone map), in the normal layout; the handlers move them for the full-screen map.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolButton>

#include "widgets/DrawnIcon.h"
#include "widgets/ElidingComboBox.h"
#include "widgets/NamedControl.h"
#include "widgets/PictureBox.h"
#include "worldclock/GlobeView.h"
#include "worldclock/WorldClockPart.h"

namespace {

using widgets::NewControl;

// MapPicture has one case for each value and no default, so a value added here without a case
// gives a fully transparent icon.
enum class Icon { Menu, Globe, ZoomOut, ZoomIn, FullScreen, Normal, Cursor, City, Label };

// The tool buttons' small pictures, drawn here so that the program ships no icon files.
QPixmap MapPicture(Icon icon) {
  QPixmap pixmap(16, 16);
  // A new QPixmap holds undefined pixels; the fill clears them and gives the picture the
  // transparency that lets the button show through.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 40, 70), 1.4));
  p.setBrush(Qt::NoBrush);
  switch (icon) {
    case Icon::Menu:
      for (int y : {4, 8, 12}) p.drawLine(QPointF(3, y), QPointF(13, y));
      break;
    case Icon::Globe:
      p.setBrush(QColor(120, 170, 230));
      p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(8, 8), 3, 6.5);
      p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
      break;
    case Icon::ZoomOut:
    // Both zoom icons share the lens, the handle and the horizontal stroke of the minus; only
    // ZoomIn adds the vertical stroke that makes it a plus.
    case Icon::ZoomIn:
      p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
      p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
      p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
      if (icon == Icon::ZoomIn) p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
      break;
    case Icon::FullScreen:
      for (QPointF c : {QPointF(2, 2), QPointF(14, 2), QPointF(2, 14), QPointF(14, 14)}) {
        // The two arms of each corner point inward. For the corner (14, 2), dx is -4 and dy is 4,
        // so the lines end at (10, 2) and (14, 6).
        const double dx = c.x() < 8 ? 4 : -4;
        const double dy = c.y() < 8 ? 4 : -4;
        p.drawLine(c, c + QPointF(dx, 0));
        p.drawLine(c, c + QPointF(0, dy));
      }
      break;
    case Icon::Normal: p.drawRect(QRectF(3.5, 5.5, 9, 6)); break;
    case Icon::Cursor:
      p.drawEllipse(QPointF(8, 8), 4, 4);
      p.drawLine(QPointF(8, 1), QPointF(8, 15));
      p.drawLine(QPointF(1, 8), QPointF(15, 8));
      break;
    // The braces limit the scope of pin: without them the jump to case Label would pass over its
    // initialisation, which C++ does not allow.
    case Icon::City: {
      QPainterPath pin;
      pin.addEllipse(QPointF(8, 6), 4, 4);
      p.setBrush(QColor(220, 60, 50));
      p.drawPath(pin);
      // The stem starts where the circle ends: centre 6 plus radius 4 is 10.
      p.drawLine(QPointF(8, 10), QPointF(8, 15));
      break;
    }
    case Icon::Label:
      p.setBrush(QColor(255, 240, 150));
      p.drawRect(QRectF(2.5, 4.5, 11, 7));
      p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
      break;
  }
  return pixmap;
}

// The bar must come from NewToolBar, because the button goes into the layout installed there.
// Buttons appear in the order in which they are made.
QToolButton* NewToolButton(QFrame* bar, const char* name, Icon icon, const QString& tip, bool checkable, int width) {
  // Made without a parent: the bar takes it in, and a button taken from the window would
  // walk the window's whole focus chain, twice.
  auto* button = new QToolButton;
  button->setObjectName(QString::fromLatin1(name));
  // The icon value is captured by copy, so the function stays valid after this call has returned.
  button->setIcon(widgets::DrawnIcon([icon] { return MapPicture(icon); }));
  button->setIconSize(QSize(16, 16));
  button->setToolTip(tip);
  button->setCheckable(checkable);
  button->setAutoRaise(true);
  button->setFixedSize(width, 23);
  // addWidget makes the bar the button's parent, and from then on the bar owns it.
  bar->layout()->addWidget(button);
  return button;
}

// A row or column of flat tool buttons, close together from its start. Each bar is made to
// hold all of its buttons: none is folded away behind an overflow arrow.
QFrame* NewToolBar(QWidget* parent, const char* name, const QRect& geometry, Qt::Orientation orientation) {
  QFrame* bar = NewControl<QFrame>(parent, name, geometry);
  const bool row = orientation == Qt::Horizontal;
  // Passing bar to the constructor installs the layout on it; NewToolButton later finds it through
  // bar->layout().
  auto* layout = new QBoxLayout(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, bar);
  // Spacing and margins must both be zero, or the four buttons of 21 pixels would no longer fit
  // the 84 pixels of ToolBar13.
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  // This matters for a bar longer than its buttons: in ToolBar14 they take 4 x 19 = 76 of 91
  // pixels, and the rest stays free at the end instead of being spread between them.
  layout->setAlignment(row ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignTop | Qt::AlignHCenter);
  return bar;
}

constexpr int kRowHeight = 20;

// Read-only stops typing only: the user can still select and copy the text, and the program can
// still set it.
QLineEdit* NewRecordEdit(QWidget* parent, const char* name, const QRect& at, const QString& tip) {
  QLineEdit* edit = NewControl<QLineEdit>(parent, name, at);
  edit->setReadOnly(true);
  edit->setToolTip(tip);
  return edit;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QRect& at, const QString& text, const QString& tip) {
  QPushButton* button = NewControl<QPushButton>(parent, name, at);
  button->setText(text);
  button->setToolTip(tip);
  return button;
}

QComboBox* NewRuleList(QWidget* parent, const char* name, const QRect& at) {
  QComboBox* list = NewControl<QComboBox>(parent, name, at);
  // A disabled list still follows changes made from code.
  list->setEnabled(false);  // they show the rule of the city shown
  return list;
}

}  // namespace

// CityChoicePanel must exist before this runs, as it is the parent of all the controls made here.
// Positions are fixed and relative to that panel.
void WorldClockPart::BuildCityChoice() {
  using namespace worldclock;
  QWidget* p = CityChoicePanel;
  // The rows start at 1, 22 and 43, so the last one ends at 63. The panel is normal.ToolBarsTop
  // high, and a larger kRowHeight needs that much more room there.
  const int row1 = 1, row2 = row1 + kRowHeight + 1, row3 = row2 + kRowHeight + 1;
  ContinentCombo = NewControl<QComboBox>(p, "ContinentCombo", QRect(2, row1, 152, kRowHeight));
  // The order is fixed: an item's index is the region number that ContinentFileName turns into a
  // city file. "United Kingdom" is 0 and opens UK.TXT, "User Defined" must stay at
  // kUserDefinedRegion (9) and "Favourite Locations" at kFavouritesRegion (10).
  ContinentCombo->addItems({QStringLiteral("United Kingdom"), QStringLiteral("Europe"), QStringLiteral("North America"),
                            QStringLiteral("South America"), QStringLiteral("Africa"), QStringLiteral("Middle East"),
                            QStringLiteral("Asia"), QStringLiteral("Australasia"), QStringLiteral("Caribbean"),
                            QStringLiteral("User Defined"), QStringLiteral("Favourite Locations")});
  ContinentCombo->setToolTip(QStringLiteral("Region"));
  CityCombo = NewControl<widgets::TElidingComboBox>(p, "CityCombo", QRect(156, row1, 130, kRowHeight));
  CityCombo->setToolTip(QStringLiteral("City"));
  CountryEdit = NewRecordEdit(p, "CountryEdit", QRect(288, row1, 130, kRowHeight), QStringLiteral("Country"));
  MemoriseButton = NewButton(p, "MemoriseButton", QRect(420, row1, 48, kRowHeight), QStringLiteral("Store"),
                             QStringLiteral("Store this city among your eight favourites"));
  UseButton = NewButton(p, "UseButton", QRect(470, row1, 48, kRowHeight), QStringLiteral("Use"),
                        QStringLiteral("Make this favourite your home location"));
  Button16 = NewButton(p, "Button16", QRect(520, row1, 48, kRowHeight), QStringLiteral("Swap"),
                       QStringLiteral("Store this city in place of a favourite you choose"));

  // As in TLocationRec, the number carries no sign and the direction stands in a field of its own.
  // LocationCoordinates joins them: 2.35 with "E" becomes -2.35, since west is positive.
  LatitudeEdit = NewRecordEdit(p, "LatitudeEdit", QRect(2, row2, 56, kRowHeight), QStringLiteral("Latitude"));
  BearingNSEdit = NewRecordEdit(p, "BearingNSEdit", QRect(60, row2, 20, kRowHeight), QStringLiteral("North or south"));
  LongitudeEdit = NewRecordEdit(p, "LongitudeEdit", QRect(82, row2, 56, kRowHeight), QStringLiteral("Longitude"));
  BearingWEEdit = NewRecordEdit(p, "BearingWEEdit", QRect(140, row2, 20, kRowHeight), QStringLiteral("West or east"));
  TimeZoneEdit = NewRecordEdit(p, "TimeZoneEdit", QRect(162, row2, 256, kRowHeight), QStringLiteral("Time zone"));
  // It takes exactly the place of TimeZoneEdit and, being made later, lies above it. It therefore
  // starts hidden, or it would cover the text.
  TimeZoneCombo = NewControl<QComboBox>(p, "TimeZoneCombo", QRect(162, row2, 256, kRowHeight));
  TimeZoneCombo->hide();
  Button1 = NewButton(p, "Button1", QRect(420, row2, 48, kRowHeight), QStringLiteral("New"),
                      QStringLiteral("Add a city of your own"));
  Button5 = NewButton(p, "Button5", QRect(470, row2, 48, kRowHeight), QStringLiteral("Edit"),
                      QStringLiteral("Edit this city of your own"));
  Button4 = NewButton(p, "Button4", QRect(520, row2, 48, kRowHeight), QString(), QString());
  Button4->hide();  // nothing behind it

  QLabel* dst = NewControl<QLabel>(p, "DSTCaption", QRect(2, row3, 30, kRowHeight));
  dst->setText(QStringLiteral("DST:"));
  // Day, week and month follow the order of the record's DSTStartDay, DSTStartWeekday and
  // DSTStartMonth; the three end lists do the same for the DSTEnd fields.
  DSTStartDayCombo = NewRuleList(p, "DSTStartDayCombo", QRect(32, row3, 52, kRowHeight));
  DSTStartWeekCombo = NewRuleList(p, "DSTStartWeekCombo", QRect(86, row3, 94, kRowHeight));
  DSTStartMonthCombo = NewRuleList(p, "DSTStartMonthCombo", QRect(182, row3, 94, kRowHeight));
  QLabel* to = NewControl<QLabel>(p, "DSTTo", QRect(280, row3, 14, kRowHeight));
  to->setText(QStringLiteral("to"));
  DSTEndDayCombo = NewRuleList(p, "DSTEndDayCombo", QRect(296, row3, 52, kRowHeight));
  DSTEndWeekCombo = NewRuleList(p, "DSTEndWeekCombo", QRect(350, row3, 94, kRowHeight));
  DSTEndMonthCombo = NewRuleList(p, "DSTEndMonthCombo", QRect(446, row3, 94, kRowHeight));
  // The day lists: 0 the last, 1 to 4 the first to fourth weekday, a day of the month for a
  // fixed date, 32 not applicable. The weekday and month lists get their names at start-up.
  for (QComboBox* list : {DSTStartDayCombo, DSTEndDayCombo}) {
    list->addItem(QStringLiteral("Last"));
    // "Last" has taken index 0, so each day's index equals its number, and "N/A" lands on 32. An
    // item put in earlier would shift them all.
    for (int day = 1; day <= 31; ++day) list->addItem(QString::number(day));
    list->addItem(QStringLiteral("N/A"));
  }
}

// Builds parents before children: Panel32 first, then the panels and bars, then what they hold.
// Both page and preferences must exist already. Later siblings lie above earlier ones, so the
// order of creation also decides what covers what.
void WorldClockPart::BuildLocationPage(QWidget* page, QWidget* preferences) {
  using namespace worldclock;
  // Values that have to agree are taken from this one layout: ToolBarsTop, for example, is both
  // the height of CityChoicePanel and the top of the two tool bars, so the panel ends where the
  // tool row begins.
  const TMapLayout normal = NormalMapLayout({}, false, 0);

  Panel32 = NewControl<QFrame>(page, "Panel32", QRect(QPoint(0, 0), normal.Panel32));
  Panel32->setAutoFillBackground(true);

  // The city choice above the tool row (the full-screen map hides it); the region and city
  // lists are filled by the city choice's handlers.
  CityChoicePanel = NewControl<QFrame>(Panel32, "CityChoicePanel", QRect(0, 0, 576, normal.ToolBarsTop));
  // Must follow the line above, because BuildCityChoice reads its parent from the CityChoicePanel
  // member.
  BuildCityChoice();

  // The tool row above the map.
  ToolBar13 = NewToolBar(Panel32, "ToolBar13", QRect(0, normal.ToolBarsTop, 84, 25), Qt::Horizontal);
  ToolButton41 = NewToolButton(ToolBar13, "ToolButton41", Icon::Menu, QStringLiteral("Home city and map views"), false, 21);
  ToolButton22 = NewToolButton(ToolBar13, "ToolButton22", Icon::Globe, QStringLiteral("Globe or flat map"), true, 21);
  ToolButton23 = NewToolButton(ToolBar13, "ToolButton23", Icon::ZoomOut, QStringLiteral("Zoom out"), false, 21);
  ToolButton24 = NewToolButton(ToolBar13, "ToolButton24", Icon::ZoomIn, QStringLiteral("Zoom in"), false, 21);
  Panel13 = NewControl<QFrame>(Panel32, "Panel13", QRect(84, normal.Panel13Top, normal.Panel13Width, 24));
  Panel13->setFrameShape(QFrame::StyledPanel);
  // Inset by one pixel, and 22 high in a panel of 24, so the panel's frame stays visible around
  // it.
  Label488 = NewControl<QLabel>(Panel13, "Label488", QRect(1, 1, normal.Label488Width, 22));
  Label488->setIndent(4);
  ToolBar14 = NewToolBar(Panel32, "ToolBar14", QRect(normal.ToolBar14Left, normal.ToolBarsTop, 91, 25), Qt::Horizontal);
  ToolButton44 = NewToolButton(ToolBar14, "ToolButton44", Icon::FullScreen, QStringLiteral("Full-screen map"), true, 19);
  ToolButton46 = NewToolButton(ToolBar14, "ToolButton46", Icon::Normal, QStringLiteral("Map controls back in place"), false, 19);
  ToolButton49 = NewToolButton(ToolBar14, "ToolButton49", Icon::Cursor, QStringLiteral("Cursor position"), true, 19);
  CityMapButton = NewToolButton(ToolBar14, "CityMapButton", Icon::City, QStringLiteral("City globe and time-zone map"), true, 19);
  UpDown13 = NewControl<QScrollBar>(Panel32, "UpDown13", QRect(normal.UpDown13Left, normal.UpDown13Top, 17, 24));
  UpDown13->hide();  // the globe's time steps come with the globe's day and night

  // The map area: the large map over the world picture, and the city view in its place.
  WorldmapImg = NewControl<widgets::TPictureBox>(Panel32, "WorldmapImg",
                                                 QRect(0, normal.WorldmapImgTop, 566, normal.WorldmapImgHeight));
  WorldmapImg->SetStretch(true);
  WorldmapImg->hide();
  Globe41 = NewControl<GlobeView>(Panel32, "Globe41", normal.Globe41);
  // Set for the large map only; Globe42 in the city view is not given this.
  Globe41->SetDragMovesCentre(true);
  // Globe41 was made after the picture and would cover it. Raising the picture at this point puts
  // it above the globe but still below everything made afterwards: the city view, the compass, the
  // sliders and the favourites' panels.
  WorldmapImg->raise();

  CityView = NewControl<QFrame>(Panel32, "CityView", normal.Globe41);
  // CityView occupies the same rectangle as Globe41; without a filled background the globe would
  // show through wherever no child covers it.
  CityView->setAutoFillBackground(true);
  CityView->hide();
  Globe42 = NewControl<GlobeView>(CityView, "Globe42", QRect(0, 0, 390, normal.Globe41.height()));
  // A child of Globe42, so its position counts from the globe's corner and it disappears along
  // with the globe.
  LocationLabel = NewControl<QLabel>(Globe42, "LocationLabel", QRect(0, 0, 60, 15));
  LocationLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  LocationLabel->hide();
  // Four buttons of 23 pixels take 92 of the 96 in height. The bar overlaps Globe42 and stays
  // above it because it is made later.
  ToolBar15 = NewToolBar(CityView, "ToolBar15", QRect(2, 2, 25, 4 * 23 + 4), Qt::Vertical);
  // The selector limits the border to the bar itself; bare declarations would pass on to the
  // buttons as well. It works by object name, so it must match the name given to NewToolBar.
  ToolBar15->setStyleSheet(QStringLiteral("QFrame#ToolBar15 { background: palette(window); border: 1px solid palette(mid); }"));
  ToolButton39 = NewToolButton(ToolBar15, "ToolButton39", Icon::Globe, QStringLiteral("Globe or flat map"), true, 23);
  ToolButton47 = NewToolButton(ToolBar15, "ToolButton47", Icon::Label, QStringLiteral("Whole globe with the city's name"), true, 23);
  ToolButton52 = NewToolButton(ToolBar15, "ToolButton52", Icon::Menu, QStringLiteral("Home city and map views"), false, 23);
  ToolButton38 = NewToolButton(ToolBar15, "ToolButton38", Icon::City, QStringLiteral("Home city"), false, 23);
  Label356 = NewControl<QLabel>(CityView, "Label356", QRect(394, 2, 171, 16));
  Label356->setText(QStringLiteral("Time zones"));
  // Starts below the caption, which ends at 18, and gives up those 20 pixels in height so that it
  // ends level with the bottom of CityView.
  Panel35 = NewControl<QFrame>(CityView, "Panel35", QRect(392, 20, 175, normal.Globe41.height() - 20));
  Image7 = NewControl<widgets::TPictureBox>(Panel35, "Image7", QRect(0, 0, 175, Panel35->height()));
  Image7->setToolTip(QStringLiteral("Left click to move the map with the mouse, right click to stop"));

  Compass = NewControl<QLabel>(Panel32, "Compass", QRect(4, normal.CompassTop, 150, 16));
  // The alpha of 110 out of 255 lets a little more than half of the map show through behind the
  // white text.
  Compass->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 110); padding-left: 3px;"));
  Compass->hide();  // shown with the readout
  sbtime = NewControl<QScrollBar>(Panel32, "sbtime", QRect(310, normal.SliderTop, 125, 13));
  sbdate = NewControl<QScrollBar>(Panel32, "sbdate", QRect(438, normal.SliderTop, 125, 13));
  // A QScrollBar is vertical unless told otherwise, which would not suit these controls of 125 by
  // 13 pixels.
  sbtime->setOrientation(Qt::Horizontal);
  sbdate->setOrientation(Qt::Horizontal);
  // Both ends of a scroll bar's range count, so this one has 1440 positions and sbdate has 366.
  sbtime->setRange(0, 1439);
  sbdate->setRange(0, 365);
  sbtime->hide();  // the globe's day and night brings them
  sbdate->hide();

  // The favourites' B panels, filled by the world-clock panels.
  static const char* const kPanels[8] = {"Panel22", "Panel23", "Panel24", "Panel25",
                                         "Panel26", "Panel27", "Panel28", "Panel29"};
  // Two rows of four: i % 4 gives the column and i / 4 the row. For i = 5 (Panel27) that is column
  // 1, row 1, at x = 2 + 143 = 145 and y = 343 + 32 = 375. A step of 143 for a width of 141 leaves
  // a gap of two pixels.
  for (int i = 0; i < 8; ++i)
    BPanels[std::size_t(i)] = NewControl<QFrame>(Panel32, kPanels[i], QRect(2 + (i % 4) * 143, 343 + (i / 4) * 32, 141, 30));
  Datetime77 = NewControl<QLabel>(Panel32, "Datetime77", QRect(4, normal.Datetime77Top, 300, 15));

  // PopupMenu3: the home cities, the region views, the spin.
  PopupMenu3 = new QMenu(page);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  static const char* const kHomeItems[8] = {"Test11", "Test21", "Test31", "Test451", "Test51", "Test61", "Test71", "Test81"};
  // No member keeps these eight actions, so code that sets their captions must find them in the
  // menu by object name or by place. The names follow no strict pattern (the fourth is Test451),
  // so they cannot be worked out from a number.
  for (const char* name : kHomeItems) {
    QAction* item = PopupMenu3->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
  }
  PopupMenu3->addSeparator();
  for (int view = 0; view < kRegionViewCount; ++view) {
    const TRegionView& region = RegionView(view);
    QAction* item = PopupMenu3->addAction(QString::fromLatin1(region.Caption));
    item->setObjectName(QString::fromLatin1(region.MenuItem));
    // No QActionGroup joins these items: checking one does not clear the others, so whoever checks
    // a view must also uncheck the one before.
    item->setCheckable(true);
    // The view number is the index here too, which is what lets the kView constants pick an item
    // below.
    RegionItems[std::size_t(view)] = item;
  }
  // Only possible after the loop, which fills RegionItems.
  RegionItems[kViewCentredOnMark]->setChecked(true);
  // Hidden rather than left out, so that RegionItems has an action for every view number and later
  // entries keep their index.
  RegionItems[kViewAtlanticOcean]->setVisible(false);  // offered with the full-screen map
  RegionItems[kViewIndianOcean]->setVisible(false);
  PopupMenu3->addSeparator();
  SpinGlobe1 = PopupMenu3->addAction(QStringLiteral("Spin The Globe"));
  SpinGlobe1->setObjectName(QStringLiteral("SpinGlobe1"));
  SpinGlobe1->setCheckable(true);

  // The two preferences the map reads (the Preferences page lays them out with the others).
  CheckBox14 = NewControl<QCheckBox>(preferences, "CheckBox14", QRect(290, 8, 270, 20));
  CheckBox14->setText(QStringLiteral("Big map on the Location tab"));
  CheckBox19 = NewControl<QCheckBox>(preferences, "CheckBox19", QRect(290, 30, 270, 20));
  CheckBox19->setText(QStringLiteral("Hide the title bar"));
}
