#pragma once
// The currency family of the conversion registry: the euro as its base and 22 currencies.
// Currencies 1 to 3 (US dollar, pound sterling, yen) hold their rate as euros per unit and
// take it from the rates the exchange-rate download stores; currencies 4 to 22, the legacy
// currencies of the euro area, hold their irrevocable rate as units per euro.
//
// Every conversion goes through the euro and rounds where the rate table says: a currency
// of the first three rounds what it receives from the euro, a legacy currency rounds the
// euro amount it gives; so a conversion from a legacy currency to one of the first three
// rounds twice.
#include <QString>
#include <array>
#include <span>

#include "tools/ConversionRegistry.h"

namespace tools {

inline constexpr int kCurrencyCount = 22;
// The first three currencies, whose rates are read from the rates file.
inline constexpr int kDownloadedRateCount = 3;

// x rounded to a multiple of 10^d (d = -4: four decimals), halves away from zero. Worked on
// doubles, so an amount of any size rounds without overflow.
double RoundTo(double x, int d);

// A factor type whose results from the common unit are rounded: ToCommon = value / factor,
// FromCommon = RoundTo(value x factor, d).
class TConvTypeEuroFactor : public TConvTypeFactor {
 public:
  TConvTypeEuroFactor(TConvFamily family, QString description, double factor, qint8 roundDigits)
      : TConvTypeFactor(family, std::move(description), factor), roundDigits_(roundDigits) {}
  qint8 RoundDigits() const { return roundDigits_; }
  double ToCommon(double value) const override { return value / Factor(); }
  double FromCommon(double value) const override { return RoundTo(value * Factor(), roundDigits_); }

 private:
  qint8 roundDigits_;
};

// A currency's fixed data.
struct TCurrencyInfo {
  const char* Code;          // ISO 4217
  const char* Description;   // as the conversion window lists it
  double BuiltInRate;        // euros per unit (1 to 3), units per euro (4 to 22)
  qint8 RoundDigits;         // 10^d is the currency's smallest unit: -2 cents, 0 whole units
};
// Currencies 1 to 22 at indexes 0 to 21.
std::span<const TCurrencyInfo, kCurrencyCount> CurrencyTable();
inline constexpr char kCurrencyFamilyDescription[] = "Euro Currencies";
inline constexpr char kEuroDescription[] = "Euro (EUR)";

// The family's registration and the rates it converts with. Currency k (1 to 22) is at
// index k - 1 of the arrays.
struct TCurrencyState {
  TConvFamily CurrencyFamily = kNoConversion;
  TConvType CurrencyBaseType = kNoConversion;
  std::array<TConvType, kCurrencyCount> CurrencyTypes{};
  std::array<double, kCurrencyCount> CurrencyRates{};
  std::array<qint8, kCurrencyCount> CurrencyRoundDigits{};
  // The date of the downloaded rates as the rates file holds it; empty until read.
  QString RatesDate;

  // The built-in rates and rounding of every currency; not registered.
  TCurrencyState();
  double Rate(int k) const { return CurrencyRates[k - 1]; }
};

// Currency k's routines with its present rate R and exponent D:
//   k = 1..3:  to the euro  amount x R              from the euro  RoundTo(amount / R, D)
//   k = 4..22: to the euro  RoundTo(amount / R, D') from the euro  amount x R
// where D' is D but never coarser than the euro cent (-2), so that a currency without minor
// units (the lira, the peseta) still gives euros and cents rather than whole euros. A rate
// of 0 or below (a rate is never divided by unchecked) raises EConversionError.
double CurrencyToBase(const TCurrencyState& state, int k, double amount);
double CurrencyFromBase(const TCurrencyState& state, int k, double amount);

// The base type: a TConvTypeEuroFactor of `factor` and `d` registered in `family`. When the
// registry refuses it, the type is freed and the registry's error is raised.
TConvType RegisterRoundedFactorType(TConversionRegistry& registry, TConvFamily family, const QString& description,
                                    double factor, qint8 d);
// A type converted by two routines; raises the registry's error when refused.
TConvType RegisterRateProcType(TConversionRegistry& registry, TConvFamily family, const QString& description,
                               TConvTypeProcs::Routine toBase, TConvTypeProcs::Routine fromBase);

// The family, the euro (factor 1, four decimals) and currencies 1 to 22 in order. The
// routines read `state`'s rates when they run, so `state` must outlive the registration.
void RegisterCurrencies(TConversionRegistry& registry, TCurrencyState& state);
void UnregisterCurrencies(TConversionRegistry& registry, TCurrencyState& state);

}  // namespace tools
