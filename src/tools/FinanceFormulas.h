#pragma once
// The finance calculator's thirteen calculations over compound interest, loans and annuities:
// their texts, how their inputs are read, the formulas and the texts of their results.
//
// Throughout, r is the annual interest rate in percent, n the number of periods (compounding
// periods, payments, deposits or withdrawals) per year and i = r / 100 / n the rate of one
// period. A rate so small that 1 + i is 1 takes each formula's zero-interest limit (a loan of P
// over N payments pays P / N), so no formula divides by zero.
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace tools {

// Modes 1..13 are the calculations below; 14 is the mortgage schedule (Mortgage.h).
inline constexpr int kFinanceModeCount = 13;
inline constexpr int kMortgageMode = 14;

enum class TFinanceMode {
  InvestmentFinalValue = 1,
  InvestmentPrincipal,
  InvestmentRate,
  InvestmentTerm,
  LoanPayment,
  LoanPrincipal,
  LoanTerm,
  AnnuityFinalValue,
  AnnuityDeposit,
  AnnuityTerm,
  AnnuityPrincipal,
  AnnuityWithdrawal,
  AnnuityWithdrawals,
};

// What the window shows in a mode: its caption, the description above the inputs (Label1),
// the captions of the four inputs and of the result.
struct TFinanceModeTexts {
  const char* Caption;
  const char* Description;
  std::array<const char*, 4> Inputs;
  const char* Result;
};
// Mode 1..13.
const TFinanceModeTexts& FinanceModeTexts(int mode);

// How an input is read: a real number, or a whole number that must be above 0 (the periods
// per year and the terms).
enum class TInputKind { Real, Whole };
std::array<TInputKind, 4> FinanceInputKinds(int mode);

// A real number as typed ('.' as the decimal point, blanks around it allowed); nothing when
// the text is not a finite number.
std::optional<double> ReadFinanceReal(QStringView text);
// A whole number as typed; nothing when the text is not one or does not fit an int.
std::optional<int> ReadFinanceWhole(QStringView text);

// The value of mode 1..13 for its four inputs in the order of the window (whole inputs as
// doubles). The term modes (4, 7, 10, 13) give whole numbers, rounded up; modes 7 and 13 give
// 0 when the payments or withdrawals can never clear the sum. A value that is not finite means
// the inputs have no answer.
double FinanceValue(int mode, const std::array<double, 4>& inputs);

// The regular payment of a loan of `principal` over `payments` payments, `perYear` a year.
double LoanPaymentValue(double principal, double ratePercent, int payments, int perYear);

// "#,##0.00": two decimals with thousands separators.
QString MoneyText(double value);

inline constexpr char16_t kIncompleteMessage[] = u"Data entries incomplete!";
inline constexpr char16_t kErrorResult[] = u"Error!";
inline constexpr char16_t kTooSmallPaymentsMessage[] = u"Your loan payments are too small to achieve amortization";
inline constexpr char16_t kTooSmallWithdrawalsMessage[] = u"Your withdrawals are not large enough to deplete the annuity";

// One calculation as the window shows it.
struct TFinanceOutcome {
  bool Calculated = false;  // false: nothing computed, the inputs are incomplete
  QString Result;           // the result edit's text
  QString Totals;           // mode 5: the totals for Label1; empty in other modes
  QString Message;          // an error box to show; empty: none
};

// Reads the four input texts of mode 1..13 and calculates. An empty input, or one that is not
// a number of its kind (a whole input of 0 or less included), gives "Data entries incomplete!".
// A value that is not finite shows "Error!"; so does a term of 0 in modes 7 and 13, with their
// message.
TFinanceOutcome CalculateFinance(int mode, const std::array<QString, 4>& texts);

}  // namespace tools
