# Precompiled headers. Most of a translation unit's compile time went into parsing the same
# Qt and standard headers again; each kind of target now parses them once.
#
# A precompiled header is only valid for a translation unit compiled with the same options as
# the header (position-independent code, optimisation, sanitizers) and with every macro it was
# made with defined the same way. So the headers are made in a few host targets with as few
# definitions as possible, and each library or program reuses the host whose Qt modules it links
# at least:
#   orlenda_pch_standard  standard headers only      (the libraries without Qt)
#   orlenda_pch_qt        + Qt Core and Gui           (the libraries without widgets)
#   orlenda_pch_widgets   + Qt Widgets                (the libraries with widgets)
#   orlenda_pch_tests     + GoogleTest, for programs  (the test programs)
#   orlenda_pch_bench     + Google Benchmark          (the benchmark programs)
# In the sanitizer build the libraries that carry the fuzzer's coverage instrumentation differ in
# their options, and clang refuses a header made without it, so there every library makes its
# own header; the programs still share theirs.
#
# Every file still includes what it uses, so the build works without them:
# -DORLENDA_PCH=OFF builds with no precompiled header at all.
option(ORLENDA_PCH "Precompile the Qt and standard headers" ON)

set(ORLENDA_PCH_STANDARD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <exception> <functional>
  <iterator> <limits> <map> <memory> <numbers> <optional> <set> <span> <sstream> <stdexcept>
  <string> <string_view> <utility> <vector>)
set(ORLENDA_PCH_QT_HEADERS
  <QByteArray> <QByteArrayView> <QColor> <QCoreApplication> <QDate> <QDateTime> <QDir>
  <QFile> <QFileInfo> <QFont> <QHash> <QImage> <QList> <QLocale> <QObject> <QPainter> <QPixmap>
  <QPoint> <QPointer> <QRect> <QSet> <QSize> <QStandardPaths> <QString> <QStringList>
  <QStringView> <QTimer> <QUrl>)
set(ORLENDA_PCH_WIDGETS_HEADERS
  <QAbstractButton> <QAction> <QApplication> <QButtonGroup> <QCheckBox> <QCloseEvent>
  <QComboBox> <QCursor> <QDateEdit> <QDialog> <QEvent> <QFontComboBox> <QFontDatabase>
  <QFontMetrics> <QFontMetricsF> <QFrame> <QGroupBox> <QGuiApplication> <QIcon> <QKeyEvent>
  <QLabel> <QLineEdit> <QListView> <QListWidget> <QMainWindow> <QMenu> <QMouseEvent> <QPainterPath>
  <QPalette> <QPlainTextEdit> <QPushButton> <QRadioButton> <QScreen> <QScrollArea> <QScrollBar>
  <QShortcut> <QSignalBlocker> <QSlider> <QSpinBox> <QStyle> <QTabBar> <QTabWidget> <QTextEdit>
  <QTimeEdit> <QToolButton> <QVBoxLayout> <QWidget> <QWindow>)

# orlenda_pch_host(<name> [EXECUTABLE] LINKS <libraries> HEADERS <headers>): a host target whose
# only job is to make one precompiled header.
function(orlenda_pch_host name)
  cmake_parse_arguments(ARG "EXECUTABLE" "" "LINKS;HEADERS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(ARG_EXECUTABLE)
    file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
    add_executable(${name} EXCLUDE_FROM_ALL ${source})
  else()
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header is this target's product.\n")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${source})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

if(ORLENDA_PCH)
  set(qt_headers ${ORLENDA_PCH_STANDARD_HEADERS} ${ORLENDA_PCH_QT_HEADERS})
  set(widgets_headers ${qt_headers} ${ORLENDA_PCH_WIDGETS_HEADERS})
  orlenda_pch_host(orlenda_pch_standard HEADERS ${ORLENDA_PCH_STANDARD_HEADERS})
  orlenda_pch_host(orlenda_pch_qt LINKS Qt6::Core Qt6::Gui HEADERS ${qt_headers})
  orlenda_pch_host(orlenda_pch_widgets LINKS Qt6::Widgets HEADERS ${widgets_headers})
  orlenda_pch_host(orlenda_pch_tests EXECUTABLE LINKS Qt6::Widgets GTest::gtest GTest::gmock
    HEADERS ${widgets_headers} <QTemporaryDir> <fstream> <gtest/gtest.h>)
  if(NOT ORLENDA_SANITIZE)
    orlenda_pch_host(orlenda_pch_bench EXECUTABLE LINKS Qt6::Widgets benchmark::benchmark
      HEADERS ${widgets_headers} <QTemporaryDir> <benchmark/benchmark.h>)
  endif()
endif()

# orlenda_use_pch(<target> <kind>): gives a target the precompiled headers of its kind
# (standard, qt, widgets, tests or bench).
function(orlenda_use_pch target kind)
  if(NOT ORLENDA_PCH)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(ORLENDA_SANITIZE AND NOT type STREQUAL "EXECUTABLE")
    # Made in the library itself, with the library's own options (see above).
    if(kind STREQUAL "standard")
      target_precompile_headers(${target} PRIVATE ${ORLENDA_PCH_STANDARD_HEADERS})
    elseif(kind STREQUAL "qt")
      target_precompile_headers(${target} PRIVATE ${ORLENDA_PCH_STANDARD_HEADERS} ${ORLENDA_PCH_QT_HEADERS})
    else()
      target_precompile_headers(${target} PRIVATE ${ORLENDA_PCH_STANDARD_HEADERS} ${ORLENDA_PCH_QT_HEADERS}
        ${ORLENDA_PCH_WIDGETS_HEADERS})
    endif()
  else()
    target_precompile_headers(${target} REUSE_FROM orlenda_pch_${kind})
  endif()
endfunction()
