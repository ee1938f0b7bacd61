// The factory: writes the complete program folder (data files, settings, pictures, sounds)
// into the folder named on its command line. The build runs it whenever it or one of its
// text sources changed.
#include <QGuiApplication>
#include <cstdio>

#include "factory/FactorySteps.h"
#include "media/MediaFactory.h"
#include "settings/FirstRunSettings.h"

namespace {

struct Step {
  const char* what;
  bool (*write)(const QString& folder, QString* error);
};

// Every kind of file, one line each, in the order they are written.
const Step kSteps[] = {
    {"settings files", settings::WriteFirstRunSettingsFiles},
    {"working folders", factory::WriteProgramFolders},
    {"time zones and city files", factory::WriteCityFiles},
    {"event schemes", factory::WriteEventSchemes},
    {"contacts", factory::WriteContacts},
    {"quotations", factory::WriteQuotations},
    {"On This Day notes", factory::WriteOnThisDay},
    {"diaries", factory::WriteDiaryFiles},
    {"saints of the days", factory::WriteSaintTexts},
    {"tips of the day", factory::WriteTips},
    {"time servers", factory::WriteTimeServers},
    {"read-me", factory::WriteReadMe},
    {"data notices", factory::WriteNotices},
    {"Internet links", factory::WriteInternetLinks},
    {"moon pictures", factory::media::WriteMoonPictures},
    {"month pictures", factory::media::WriteSeasonPictures},
    {"background bitmaps", factory::media::WriteBackgroundBitmaps},
    {"page pictures", factory::media::WritePagePictures},
    {"world maps", factory::media::WriteWorldMaps},
    {"sounds", factory::media::WriteSounds},
    {"fonts", factory::media::WriteFonts},
    {"help topics", factory::media::WriteHelpTopics},
    {"map layers", factory::media::WriteGlobeLayers},
};

}  // namespace

int main(int argc, char* argv[]) {
  // Pictures are drawn with QPainter, which needs a GUI application; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: orlenda_factory <program folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (const Step& step : kSteps) {
    QString error;
    if (!step.write(folder, &error)) {
      std::fprintf(stderr, "orlenda_factory: %s: %s\n", step.what, qPrintable(error));
      return 1;
    }
  }
  return 0;
}
