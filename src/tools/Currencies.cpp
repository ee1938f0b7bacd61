/*
 * Converts amounts between the euro and 22 other currencies through a pair of routines registered
 * for each currency. The built-in table fills a TCurrencyState, and the routines read rates and
 * rounding from that state at each conversion, so a changed rate takes effect without a new
 * registration. Registration stores the family and type ids in the same state, and unregistering
 * sets them back to kNoConversion.
 */
#include "tools/Currencies.h"

#include <algorithm>
#include <cmath>

#include "settings/Settings.h"

namespace tools {

namespace {

// The first three table rows index the settings' built-in rates, so a different count there must
// stop the build.
static_assert(kDownloadedRateCount == settings::kCurrencyRateCount);

// Rates 1 to 3 start from the built-in values of the settings; 4 to 22 are the irrevocable
// rates of the euro's introduction.
constexpr TCurrencyInfo kCurrencies[kCurrencyCount] = {
    {"USD", "US Dollar (USD)", settings::kBuiltInCurrencyRates[0], -2},
    {"GBP", "Pound Sterling (GBP)", settings::kBuiltInCurrencyRates[1], -2},
    {"JPY", "Japanese Yen (JPY)", settings::kBuiltInCurrencyRates[2], 0},
    {"DEM", "German Mark (DEM)", 1.95583, -2},
    {"FRF", "French Franc (FRF)", 6.55957, -2},
    {"ITL", "Italian Lira (ITL)", 1936.27, 0},
    {"ESP", "Spanish Peseta (ESP)", 166.386, 0},
    {"NLG", "Dutch Guilder (NLG)", 2.20371, -2},
    {"BEF", "Belgian Franc (BEF)", 40.3399, 0},
    {"LUF", "Luxembourg Franc (LUF)", 40.3399, 0},
    {"ATS", "Austrian Schilling (ATS)", 13.7603, -2},
    {"PTE", "Portuguese Escudo (PTE)", 200.482, 0},
    {"FIM", "Finnish Markka (FIM)", 5.94573, -2},
    {"IEP", "Irish Pound (IEP)", 0.787564, -2},
    {"GRD", "Greek Drachma (GRD)", 340.750, -2},
    {"SIT", "Slovenian Tolar (SIT)", 239.640, -2},
    {"CYP", "Cypriot Pound (CYP)", 0.585274, -2},
    {"MTL", "Maltese Lira (MTL)", 0.429300, -2},
    {"SKK", "Slovak Koruna (SKK)", 30.1260, -2},
    {"EEK", "Estonian Kroon (EEK)", 15.6466, -2},
    {"LVL", "Latvian Lats (LVL)", 0.702804, -2},
    {"LTL", "Lithuanian Litas (LTL)", 3.45280, -2},
};

constexpr qint8 kEuroDigits = -4;
constexpr int kEuroCentDigits = -2;

double CheckedRate(const TCurrencyState& state, int k) {
  const double rate = state.Rate(k);
  // Written as a negated comparison so that a NaN rate is refused too; "rate <= 0" would let it
  // through. k must be 1 to 22, as neither this index nor Rate checks it.
  if (!(rate > 0)) throw EConversionError("No exchange rate for " + std::string(kCurrencies[k - 1].Code));
  return rate;
}

}  // namespace

double RoundTo(double x, int d) {
  // 10^d held as a double; for negative d the reciprocal of 10^-d.
  const double f = d < 0 ? 1.0 / std::pow(10.0, -d) : std::pow(10.0, d);
  // Counts whole steps of f on the magnitude. For x = 12.346 and d = -2, f is 0.01, 1234.6 + 0.5
  // is cut to 1235, and the result is 12.35.
  const double units = std::floor(std::fabs(x) / f + 0.5) * f;
  // The sign returns only after rounding, so -2.5 with d = 0 becomes -3, whereas floor on the
  // signed value would give -2.
  return x < 0 ? -units : units;
}

std::span<const TCurrencyInfo, kCurrencyCount> CurrencyTable() { return kCurrencies; }

TCurrencyState::TCurrencyState() {
  CurrencyTypes.fill(kNoConversion);
  for (int i = 0; i < kCurrencyCount; ++i) {
    CurrencyRates[i] = kCurrencies[i].BuiltInRate;
    // The conversions use this copy of the exponents, not the table's.
    CurrencyRoundDigits[i] = kCurrencies[i].RoundDigits;
  }
}

double CurrencyToBase(const TCurrencyState& state, int k, double amount) {
  const double rate = CheckedRate(state, k);
  if (k <= kDownloadedRateCount) return amount * rate;
  // The smaller exponent is the finer step. For 1000 lire, 1000 / 1936.27 = 0.51646; the lira's
  // own exponent 0 would round that to 1 euro, but min(0, -2) = -2 gives 0.52.
  return RoundTo(amount / rate, std::min<int>(state.CurrencyRoundDigits[k - 1], kEuroCentDigits));
}

double CurrencyFromBase(const TCurrencyState& state, int k, double amount) {
  const double rate = CheckedRate(state, k);
  // With a rate of 0.9 euros per dollar, 100 euros give 111.111, rounded to 111.11 dollars.
  if (k <= kDownloadedRateCount) return RoundTo(amount / rate, state.CurrencyRoundDigits[k - 1]);
  return amount * rate;
}

TConvType RegisterRoundedFactorType(TConversionRegistry& registry, TConvFamily family, const QString& description,
                                    double factor, qint8 d) {
  const TConvType type =
      registry.RegisterConversionType(std::make_unique<TConvTypeEuroFactor>(family, description, factor, d));
  // The new type was handed over in a unique_ptr, so a refusal leaves nothing to free here.
  if (type == kNoConversion) registry.RaiseDuplicateType(family, description);
  return type;
}

TConvType RegisterRateProcType(TConversionRegistry& registry, TConvFamily family, const QString& description,
                               TConvTypeProcs::Routine toBase, TConvTypeProcs::Routine fromBase) {
  return registry.RegisterConversionType(family, description, std::move(toBase), std::move(fromBase));
}

void RegisterCurrencies(TConversionRegistry& registry, TCurrencyState& state) {
  state.CurrencyFamily = registry.RegisterConversionFamily(QString::fromLatin1(kCurrencyFamilyDescription));
  state.CurrencyBaseType = RegisterRoundedFactorType(registry, state.CurrencyFamily,
                                                     QString::fromLatin1(kEuroDescription), 1, kEuroDigits);
  for (int k = 1; k <= kCurrencyCount; ++k) {
    // The routines capture the state's address but copy k, because the loop variable is gone by
    // the time they run.
    const TCurrencyState* rates = &state;
    state.CurrencyTypes[k - 1] = RegisterRateProcType(
        registry, state.CurrencyFamily, QString::fromLatin1(kCurrencies[k - 1].Description),
        [rates, k](double amount) { return CurrencyToBase(*rates, k, amount); },
        [rates, k](double amount) { return CurrencyFromBase(*rates, k, amount); });
  }
}

void UnregisterCurrencies(TConversionRegistry& registry, TCurrencyState& state) {
  // The registry needs the family id, so this comes before the id is reset.
  registry.UnregisterConversionFamily(state.CurrencyFamily);
  state.CurrencyFamily = kNoConversion;
  state.CurrencyBaseType = kNoConversion;
  state.CurrencyTypes.fill(kNoConversion);
  state.RatesDate.clear();
}

}  // namespace tools
