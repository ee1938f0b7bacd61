#pragma once
// The plain rules of the pages: the help topic of each page, the window's places and sizes
// when a page is shown, and the About picture's fade.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace shell {

// The help topic of the page with that index: empty for a page without one (13) and for any
// index that is not a page.
QString HelpTopicOfPage(int page);
// The manual the topics above belong to, and the topics of the page help buttons.
inline constexpr const char* kManual = "LXMANUAL";
inline constexpr const char* kOldManual = "LX2003";

// The size of the primary screen (a usual one when there is none).
QSize PrimaryScreenSize();

// The compact view: its client height with the top panel shown or hidden, and where its
// window goes when it is centred on `screen` with that client height.
inline constexpr int kCompactOuterWidth = 263;
inline constexpr int kCompactClientWidth = 260;
int CompactClientHeight(bool topPanelShown);
QPoint CentredCompactOrigin(QSize screen, int clientHeight);
// The compact view's box under the top panel: its top with the panel shown or hidden.
int CompactBoxTop(bool topPanelShown);
// The compact page's controls move up this far into the box, so that with the top panel
// hidden (the box 4 pixels above the page) none is cut at the top.
inline constexpr int kCompactBoxShift = 4;

// The time between two steps of the About picture's fade: about half a second in all.
inline constexpr int kFadeStepMilliseconds = 8;

// One step of the About picture's fade: every colour byte of `source` times step / 64
// (step 0 to 64) within `size`, into a 24-bit picture of that size. The size is cut to the
// source's, so a small source never reads past its rows.
inline constexpr int kFadeSteps = 64;
QImage FadeStep(const QImage& source, QSize size, int step);

}  // namespace shell
