/*
 * Turns a mode number and four typed texts into the texts the window shows. CalculateFinance asks
 * FinanceInputKinds how to read each text, parses them, passes the numbers to FinanceValue and
 * formats the answer by mode. Inputs without an answer mostly come back as an infinity or NaN,
 * which CalculateFinance turns into "Error!" in one place. Apart from constant tables nothing is
 * shared between calls, so their order is free. The mortgage schedule uses the two readers and
 * LoanPaymentValue as well, so changes to those reach it too.
 */
#include "tools/FinanceFormulas.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DelphiFormat.h"

namespace tools {

namespace {

// Rows are in the order of TFinanceMode and are found by mode - 1. The order of the four input
// captions is also the order in which FinanceValue reads its array: mode 4 lists the rate third,
// so its formula takes in[2], where mode 1 takes in[1]. A caption moved here needs the same move
// in the formula and perhaps in FinanceInputKinds.
constexpr TFinanceModeTexts kModes[kFinanceModeCount] = {
    {"Financial Calculator (INVESTMENT - Final Value)",
     "Calculate the final value of an investment, with given investment specifications",
     {"Principal (Initial amount invested)", "Annual Interest Rate (in percent)",
      "Number of compounding periods per year", "Term - Length of investment (in months)"},
     "Final Value at maturity"},
    {"Financial Calculator (INVESTMENT - Principal)",
     "Calculate the initial investment required to reach a certain final value",
     {"Final Value of the investment", "Annual Interest Rate (in percent)", "Number of compounding periods per year",
      "Term - Length of investment (in months)"},
     "Principal (initial investment)"},
    {"Financial Calculator (INVESTMENT - Interest Rate)",
     "Calculate the interest rate required to produce a specified return",
     {"Principal (initial amount invested)", "Final Value of the investment", "Number of compounding periods per year",
      "Term - Length of investment (in months)"},
     "Annual Interest Rate (in percent)"},
    {"Financial Calculator (INVESTMENT - Term)",
     "Calculate the Term required for an investment to mature",
     {"Principal (initial amount invested)", "Final Value of the investment", "Annual interest rate (in percent)",
      "Number of compounding periods per year"},
     "Term - Length of investment (in months)"},
    {"Loan Payment Calculator",
     "Calculate the amount of each payment required to payback a loan",
     {"Amount Borrowed", "Annual Interest Rate (%)", "Term (Total Number of Payments)", "Number of Payments Per Year"},
     "Amount of Each Payment"},
    {"Financial Calculator (LOAN - Principal)",
     "Calculate the principal (initial amount borrowed) for a loan",
     {"Amount of each payment", "Annual interest rate (in percent)", "Term (Total number of payments)",
      "Number of payments per year"},
     "Principal (initial amount borrowed)"},
    {"Financial Calculator (LOAN - Term)",
     "Calculate the term (total number of payments) required to pay back a loan",
     {"Principal (the amount borrowed)", "Amount of each payment", "Annual interest rate (in percent)",
      "Number of payments per year"},
     "Total number of payments"},
    {"Financial Calculator (ANNUITY - Final Value)",
     "Calculate the final value of an annuity with deposits made in regular intervals",
     {"Amount of each deposit", "Annual interest rate (in percent)", "Term (Total number of deposits)",
      "Number of deposits per year"},
     "Final value of the annuity"},
    {"Financial Calculator (ANNUITY - Amount of Deposit)",
     "Calculate the amount of each deposit required to reach a specified final value",
     {"Final value of the annuity", "Annual interest rate (in percent)", "Term (Total number of deposits)",
      "Number of deposits per year"},
     "Amount of each deposit"},
    {"Financial Calculator (ANNUITY - Term)",
     "Calculate the total number of deposits required for an annuity to mature",
     {"Amount of each deposit", "Final value of the annuity", "Annual interest rate (in percent)",
      "Number of deposits made each year"},
     "Term (total number of deposits)"},
    {"Financial Calculator (ANNUITY - Principal)",
     "Principal required to sustain an investment with regular withdrawals",
     {"Amount of each withdrawal", "Annual interest rate (in percent)", "Term (total number of withdrawals)",
      "Number of withdrawals made each year"},
     "Principal (initial investment) required"},
    {"Financial Calculator (ANNUITY - Withdrawal Amount)",
     "Calculate the withdrawal amount, enabling an investment to sustain itself",
     {"Principal (initial investment)", "Annual interest rate (in percent)", "Term (total number of withdrawals)",
      "Number of withdrawals made each year"},
     "Maximum amount of each withdrawal"},
    {"Financial Calculator (ANNUITY - Number of Withdrawals)",
     "Calculate the number of withdrawals until an investment is depleted to zero",
     {"Principal (initial investment)", "Amount of each withdrawal", "Annual interest rate (in percent)",
      "Number of withdrawals made each year"},
     "Total number of withdrawals"},
};

// Powers with a real exponent, taken through the logarithm as the calculator always has, so
// results agree with it to the last cent.
double Power(double base, double exponent) { return std::exp(exponent * std::log(base)); }

// (1 + i)^N of the annuity modes: 1 multiplied by the factor N times (1 when N is 0 or less).
// Past a million periods, far beyond any real annuity, the library's power stands in, so a
// huge term cannot hold the window up.
double Compound(double factor, int times) {
  constexpr int kMostMultiplications = 1000000;
  if (times > kMostMultiplications) return std::pow(factor, times);
  double product = 1;
  for (int k = 0; k < times; ++k) product *= factor;
  return product;
}

// The whole part, plus 1 when there is a fraction.
double RoundUp(double value) {
  // 12 stays 12 and 12.01 becomes 13. Infinities and NaN pass through unchanged, so a failed
  // formula is still recognised by the caller.
  const double whole = std::trunc(value);
  return whole != value ? whole + 1 : whole;
}

// The number of periods to clear `sum` with payments of `payment`: 0 when the interest of
// one period is at least the payment.
double PeriodsToClear(double sum, double payment, double i) {
  // The share of one payment that the first period's interest takes up. For a sum of 1000,
  // payments of 100 and i = 0.01 it is 0.1, and -ln(0.9) / ln(1.01) = 10.59 gives 11 periods.
  const double ratio = sum * i / payment;
  // Written as a negated test so that NaN, which fails every comparison, also gives 0; 0 / 0 with
  // a sum and payment of 0 is such a case.
  if (!(1 - ratio > 0)) return 0;
  // ln(1) is 0 and would be the divisor below. Without interest, 1000 at 300 a period is 3.33, so
  // 4 periods.
  if (1 + i == 1) return RoundUp(sum / payment);
  return RoundUp(-std::log(1 - ratio) / std::log(1 + i));
}

// These are modes 4, 7, 10 and 13, whose answer is a count. The test decides both which inputs are
// whole and whether the answer must fit a whole number.
bool IsTermMode(int mode) {
  switch (static_cast<TFinanceMode>(mode)) {
    case TFinanceMode::InvestmentTerm:
    case TFinanceMode::LoanTerm:
    case TFinanceMode::AnnuityTerm:
    case TFinanceMode::AnnuityWithdrawals: return true;
    default: return false;
  }
}

}  // namespace

// Clamping keeps the index inside the table: a mode of 0 gets the texts of mode 1, and 14 those of
// mode 13.
const TFinanceModeTexts& FinanceModeTexts(int mode) { return kModes[std::clamp(mode, 1, kFinanceModeCount) - 1]; }

// Where the term is the answer, only the periods per year are whole, and they come last. In the
// other modes the last two inputs are the term and the periods per year, in either order.
std::array<TInputKind, 4> FinanceInputKinds(int mode) {
  using enum TInputKind;
  if (IsTermMode(mode)) return {Real, Real, Real, Whole};
  return {Real, Real, Whole, Whole};
}

// The finite test is separate because a text such as "inf" can parse as a number.
std::optional<double> ReadFinanceReal(QStringView text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Both 12.5 and 3000000000 give nothing, the second because it does not fit an int. Zero and
// negative numbers are returned, so callers must test the sign themselves.
std::optional<int> ReadFinanceWhole(QStringView text) {
  bool ok = false;
  const int value = QLocale::c().toInt(text.trimmed(), &ok);
  if (!ok) return std::nullopt;
  return value;
}

// The result is not rounded to cents; callers that need that do it themselves. For 1200 at 12
// percent over 12 monthly payments, i is 0.01, 1.01^-12 is 0.88745 and the payment 12 / 0.11255 =
// 106.62. Both counts must be above 0, since each is a divisor.
double LoanPaymentValue(double principal, double ratePercent, int payments, int perYear) {
  const double i = ratePercent / 100 / perYear;
  if (1 + i == 1) return principal / payments;
  return principal * i / (1 - Power(1 + i, -payments));
}

double FinanceValue(int mode, const std::array<double, 4>& in) {
  // The whole inputs were read as ints, so converting them back loses nothing.
  const auto whole = [](double value) { return static_cast<int>(value); };
  switch (static_cast<TFinanceMode>(mode)) {
    case TFinanceMode::InvestmentFinalValue:
    case TFinanceMode::InvestmentPrincipal: {
      const double i = in[1] / 100 / in[2];
      // The term is in months, so in[2] * in[3] / 12 is the number of compounding periods. 1000 at
      // 12 percent, compounded monthly for 24 months, grows by 1.01^24 = 1.2697 to 1269.73. The
      // principal divides by the same growth. No zero-rate branch is needed because the growth is
      // then 1.
      const double growth = Power(1 + i, in[2] * in[3] / 12);
      return mode == 1 ? in[0] * growth : in[0] / growth;
    }
    case TFinanceMode::InvestmentRate:
      // Takes the root of the total growth to get that of one period, then scales it to a yearly
      // percentage. From 1000 to 1210 in 24 months, compounded yearly, the exponent is 12 / 24 =
      // 0.5, the growth 1.1 and the rate 10.
      return (Power(in[1] / in[0], 12 / (in[2] * in[3])) - 1) * in[2] * 100;
    case TFinanceMode::InvestmentTerm: {
      const double i = in[2] / 100 / in[3];
      // Without interest an amount stays as it is: equal amounts need no time, and different ones
      // have no answer.
      if (1 + i == 1) return in[1] == in[0] ? 0 : std::numeric_limits<double>::quiet_NaN();
      // The logarithms give periods; dividing by the periods per year and multiplying by 12 makes
      // them months. Doubling at 12 percent compounded monthly takes 69.66, shown as 70.
      return RoundUp(std::log(in[1] / in[0]) / std::log(1 + i) / in[3] * 12);
    }
    case TFinanceMode::LoanPayment: return LoanPaymentValue(in[0], in[1], whole(in[2]), whole(in[3]));
    case TFinanceMode::LoanPrincipal: {
      const double i = in[1] / 100 / in[3];
      if (1 + i == 1) return in[0] * in[2];
      // in[3] * 100 / in[1] is 1 / i, so the check above also keeps a zero rate out of the
      // divisor.
      return in[3] * in[0] * 100 / in[1] * (1 - Power(1 + i, -in[2]));
    }
    case TFinanceMode::LoanTerm: return PeriodsToClear(in[0], in[1], in[2] / 100 / in[3]);
    case TFinanceMode::AnnuityFinalValue: {
      const double i = in[1] / 100 / in[3];
      if (1 + i == 1) return in[0] * in[2];
      // Deposits fall at the end of each period, so the last earns nothing. Twelve of 100 at i =
      // 0.01 give (1.126825 - 1) * 100 / 0.01 = 1268.25.
      return (Compound(1 + i, whole(in[2])) - 1) * in[0] * in[3] * 100 / in[1];
    }
    case TFinanceMode::AnnuityDeposit: {
      const double i = in[1] / 100 / in[3];
      if (1 + i == 1) return in[0] / in[2];
      return in[0] * in[1] / 100 / in[3] / (Compound(1 + i, whole(in[2])) - 1);
    }
    case TFinanceMode::AnnuityTerm: {
      const double i = in[2] / 100 / in[3];
      if (1 + i == 1) return RoundUp(in[1] / in[0]);
      // Solves the final value formula for the number of deposits. To reach 1200 with deposits of
      // 100 at i = 0.01, ln(1.12) / ln(1.01) = 11.39 becomes 12.
      return RoundUp(std::log(in[1] * i / in[0] + 1) / std::log(1 + i));
    }
    case TFinanceMode::AnnuityPrincipal: {
      const double i = in[1] / 100 / in[3];
      if (1 + i == 1) return in[0] * in[2];
      // Today's worth of the withdrawals: twelve of 100 at i = 0.01 need (1 - 1 / 1.126825) * 100
      // / 0.01 = 1125.51.
      return in[3] * in[0] * (1 - 1 / Compound(1 + i, whole(in[2]))) * 100 / in[1];
    }
    case TFinanceMode::AnnuityWithdrawal: {
      const double i = in[1] / 100 / in[3];
      if (1 + i == 1) return in[0] / in[2];
      // The reverse of the principal above, since 1 / (g - 1) + 1 equals 1 / (1 - 1 / g) for a
      // growth g. 1125.51 gives back 100.
      return in[0] * in[1] / 100 / in[3] * (1 / (Compound(1 + i, whole(in[2])) - 1) + 1);
    }
    case TFinanceMode::AnnuityWithdrawals: return PeriodsToClear(in[0], in[1], in[2] / 100 / in[3]);
  }
  // Reached for a mode outside 1 to 13, which the caller then shows as "Error!".
  return std::numeric_limits<double>::quiet_NaN();
}

QString MoneyText(double value) { return core::Format(u"%.2n", {value}); }

// The first input that cannot be used ends the call, with Calculated false and only the message
// filled.
TFinanceOutcome CalculateFinance(int mode, const std::array<QString, 4>& texts) {
  TFinanceOutcome outcome;
  const std::array<TInputKind, 4> kinds = FinanceInputKinds(mode);
  std::array<double, 4> inputs{};
  for (size_t k = 0; k < inputs.size(); ++k) {
    // Real inputs may be 0 or negative here. Only whole ones are held above 0, which is why the
    // formulas can divide by the periods per year without a test.
    if (kinds[k] == TInputKind::Real) {
      const std::optional<double> value = ReadFinanceReal(texts[k]);
      if (!value) return {false, {}, {}, QString::fromUtf16(kIncompleteMessage)};
      inputs[k] = *value;
    } else {
      const std::optional<int> value = ReadFinanceWhole(texts[k]);
      if (!value || *value <= 0) return {false, {}, {}, QString::fromUtf16(kIncompleteMessage)};
      inputs[k] = *value;
    }
  }
  // Set before the value is examined, so an answer of "Error!" still counts as calculated.
  outcome.Calculated = true;
  const double value = FinanceValue(mode, inputs);
  // A term must also fit the whole numbers it is shown as.
  constexpr double kLargestTerm = 9.0e18;
  // A long long ends near 9.22e18 and converting a larger double to it is undefined, so the terms
  // are stopped before the casts below.
  if (!std::isfinite(value) || (IsTermMode(mode) && std::fabs(value) >= kLargestTerm)) {
    outcome.Result = QString::fromUtf16(kErrorResult);
    return outcome;
  }
  switch (static_cast<TFinanceMode>(mode)) {
    case TFinanceMode::InvestmentRate: outcome.Result = core::Format(u"%.6f", {value}); break;
    case TFinanceMode::InvestmentTerm:
    case TFinanceMode::AnnuityTerm: outcome.Result = core::Format(u"%10.0d", {static_cast<long long>(value)}); break;
    case TFinanceMode::LoanTerm:
    case TFinanceMode::AnnuityWithdrawals:
      // An exact comparison is enough, because PeriodsToClear returns a plain 0 when the sum can't
      // be cleared.
      if (value == 0) {
        outcome.Result = QString::fromUtf16(kErrorResult);
        outcome.Message = QString::fromUtf16(mode == 7 ? kTooSmallPaymentsMessage : kTooSmallWithdrawalsMessage);
      } else if (mode == 7) {
        outcome.Result = core::Format(u"%10.0d", {static_cast<long long>(value)});
      } else {
        outcome.Result = QString::number(static_cast<long long>(value));
      }
      break;
    default: outcome.Result = MoneyText(value); break;
  }
  if (mode == static_cast<int>(TFinanceMode::LoanPayment)) {
    // The total uses the unrounded payment, so it can differ by some cents from the shown payment
    // times the count. For 1200 at 12 percent over 12 months it is 1279.42 with 79.42 interest,
    // while 12 * 106.62 would be 1279.44.
    const double total = value * inputs[2];
    outcome.Totals = QStringLiteral("Total Amount Payable: ") + MoneyText(total) + QStringLiteral(", ") +
                     QStringLiteral("Interest Charged: ") + MoneyText(total - inputs[0]);
  }
  return outcome;
}

}  // namespace tools
