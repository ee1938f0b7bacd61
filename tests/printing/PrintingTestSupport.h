#pragma once
// A preview printer on a recording printer, with text widths that do not depend on the fonts
// installed: half the character height per character.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <ostream>

#include "core/Jpeg.h"
#include "printing/PreviewPrinter.h"
#include "printing/PrinterBackend.h"
#include "printing/TextMeasurer.h"
#include "support/Fakes.h"
#include "support/QStringPrinter.h"

namespace printingtest {

class FixedMeasurer final : public printing::TextMeasurer {
 public:
  int TextWidth(const printing::PageFont& font, const QString& text) const override {
    return static_cast<int>(text.size()) * font.Height / 2;
  }
  int TextHeight(const printing::PageFont& font) const override { return font.Height * 6 / 5; }
  double Ascent(const printing::PageFont& font) const override { return font.Height; }
};

// A printer, its job log and fake dialogs; the preview window is never shown unless a test
// answers `shown`.
struct PrinterRig {
  PrinterRig() : printer(jobs, measurer) {
    printer.Environment.dialogs = &dialogs;
    printer.Environment.registry = &registry;
    printer.Environment.runModal = [this](QDialog& dialog) {
      ++modals;
      return shown ? shown(dialog) : 0;
    };
  }
  FixedMeasurer measurer;
  printing::JobLogPrinter jobs;
  testsupport::FakeDialogs dialogs;
  testsupport::FakeRegistry registry;
  printing::TPreviewPrinter printer;
  std::function<int(QDialog&)> shown;
  int modals = 0;
};

// A picture of the shipped program folder (JPEGs through the project's own reader).
inline QImage FactoryPicture(const char* relative) {
  const QString path = QStringLiteral(ORLENDA_FACTORY_DIR "/") + QString::fromLatin1(relative);
  QImage image;
  const bool loaded = path.endsWith(QStringLiteral(".JPG"), Qt::CaseInsensitive) ? core::LoadJpeg(path, image)
                                                                                   : image.load(path);
  EXPECT_TRUE(loaded) << relative;
  return image;
}

}  // namespace printingtest
