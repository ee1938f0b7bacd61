#include "MediaFactory.h"
namespace factory::media {
bool WriteSounds(const QString&, QString&) { return true; }
bool WriteFonts(const QString&, QString&) { return true; }
bool WriteHelpTopics(const QString&, QString&) { return true; }
bool WriteGlobeLayers(const QString&, QString&) { return true; }
}
