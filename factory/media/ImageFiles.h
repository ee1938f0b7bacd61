#pragma once
// Writing the generated files: JPEG through libjpeg-turbo, 24-bit BMP through QImage, and
// plain bytes; all written atomically into folders created on demand.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace factory::media {

// The full path of a relative name ('\' or '/') inside `folder`, with its folders created.
QString PrepareOutput(const QString& folder, const QString& relative);

// JPEG at the given quality (1 to 100), baseline, 4:2:0.
bool EncodeJpeg(const QImage& image, int quality, QByteArray& out, QString& error);
// Decodes a JPEG into an RGB888 image; false (with the library's message) on a bad file.
bool DecodeJpeg(const QByteArray& data, QImage& image, QString& error);

bool WriteJpeg(const QImage& image, const QString& folder, const QString& relative,
               QString& error, int quality = 90);
// A 24-bit uncompressed Windows bitmap (no alpha, no palette).
bool WriteBmp(const QImage& image, const QString& folder, const QString& relative,
              QString& error);
bool WriteBytes(const QByteArray& bytes, const QString& folder, const QString& relative,
                QString& error);

}  // namespace factory::media
