// The help window's topics: one HTML page per topic name of each manual, made from the
// fragments in help/<manual>/, with a contents page (index.html) per manual.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "ImageFiles.h"
#include "Writers.h"

namespace factory::media {

namespace {

const char* const kStyle =
    "body{font-family:'DejaVu Sans',sans-serif;font-size:10pt;margin:12px;color:#202020}"
    "h1{font-size:14pt;color:#14286e}a{color:#1f4fb0}.nav{font-size:9pt;margin-bottom:10px}";

QString Page(const QString& title, const QString& body) {
  return QStringLiteral(
             "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
             "<style>%2</style></head>\n<body>\n<div class=\"nav\"><a href=\"index.html\">Contents</a></div>\n%3"
             "</body></html>\n")
      .arg(title, QString::fromLatin1(kStyle), body);
}

QString TitleOf(const QString& fragment) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<h1>(.*?)</h1>")).match(fragment);
  return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

bool MakeHelpTopics(const QString& folder, QString& error) {
  const QDir root(QStringLiteral(":/media/help"));
  const QStringList manuals = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  if (manuals.isEmpty()) {
    error = QStringLiteral("The built-in help topics cannot be read");
    return false;
  }
  for (const QString& manual : manuals) {
    QString contents = QStringLiteral("<h1>Contents</h1>\n<ul>\n");
    const QStringList topics = QDir(root.filePath(manual)).entryList({"*.html"}, QDir::Files, QDir::Name);
    for (const QString& file : topics) {
      QFile in(root.filePath(manual + '/' + file));
      if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read the help topic %1").arg(file);
        return false;
      }
      const QString fragment = QString::fromUtf8(in.readAll());
      const QString title = TitleOf(fragment);
      contents += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(file, title);
      if (!WriteBytes(Page(title, fragment).toUtf8(), folder, QStringLiteral("Help\\%1\\%2").arg(manual, file), error))
        return false;
    }
    contents += QStringLiteral("</ul>\n");
    if (!WriteBytes(Page(QStringLiteral("Contents"), contents).toUtf8(), folder,
                    QStringLiteral("Help\\%1\\index.html").arg(manual), error))
      return false;
  }
  return true;
}

}  // namespace factory::media
