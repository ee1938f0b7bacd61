#include "platform/Dialer.h"

#include <QUrl>

#include "platform/Launcher.h"

namespace platform {

QString TelAddress(QStringView number) {
  QString dialled;
  for (QChar ch : number)
    if ((ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'*' || ch == u'#') dialled.append(ch);
  if (dialled.isEmpty()) return {};
  // "#" would start a fragment of the address: it travels encoded.
  dialled.replace(u'#', QStringLiteral("%23"));
  return QStringLiteral("tel:") + dialled;
}

void TelDialer::Dial(const QString& number, const QString& /*name*/) {
  const QString address = TelAddress(number);
  if (address.isEmpty()) return;
  (void)launcher_.OpenUrl(QUrl(address, QUrl::StrictMode));  // a failed request shows nothing
}

}  // namespace platform
