#pragma once
// Dialling a telephone number through the desktop's telephony handler.
#include <QString>

namespace platform {

class Launcher;

class Dialer {
 public:
  virtual ~Dialer() = default;
  // Asks for a call to `number` on behalf of `name` (the person called). Whether the call
  // comes about is the handler's business: nothing is reported back.
  virtual void Dial(const QString& number, const QString& name) = 0;
};

// The "tel:" address of a typed number: its digits, "+", "*" and "#" only, so that nothing
// else the text holds can reach the handler; empty when nothing is left to dial.
QString TelAddress(QStringView number);

// Opens the number's "tel:" address with the desktop's handler for it; an empty number dials
// nothing. The name is not passed on: the address has no place for it.
class TelDialer final : public Dialer {
 public:
  explicit TelDialer(Launcher& launcher) : launcher_(launcher) {}
  void Dial(const QString& number, const QString& name) override;

 private:
  Launcher& launcher_;
};

}  // namespace platform
