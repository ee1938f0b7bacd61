#pragma once
// The capital-and-interest mortgage: the check of its three entries, the repayment schedule
// (one payment a month), the text of "MORTGAGE.TXT" and the text sent to the printer.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace tools {

inline constexpr char16_t kMortgageFileName[] = u"MORTGAGE.TXT";
// The longest term accepted, in months: a hundred years.
inline constexpr int kLongestMortgageTerm = 1200;

struct TMortgageInputs {
  double Principal = 0;  // the amount borrowed
  double Rate = 0;       // annual interest rate in percent
  int Term = 0;          // months
};

// The entries in the order they are checked; the first that fails names the refusal.
enum class TMortgageEntry { Accepted, InvalidPrincipal, InvalidRate, InvalidTerm };

struct TMortgageCheck {
  TMortgageEntry Status = TMortgageEntry::Accepted;
  TMortgageInputs Inputs;
};

// The amount must be a number above 0, the rate a number from 0 up to (not including) 100, the
// term a whole number of months from 1 to kLongestMortgageTerm.
TMortgageCheck CheckMortgageEntries(QStringView amount, QStringView rate, QStringView term);
// "Invalid Principal Value", "Invalid Interest Rate", "Invalid Term of Loan"; empty when accepted.
QString MortgageRefusalText(TMortgageEntry status);

// Halves to the even cent: 0.125 gives 0.12.
double RoundToCents(double value);

struct TMortgageRow {
  int Number = 0;
  double Balance = 0;  // after this payment
  double Interest = 0;
  double InterestToDate = 0;
  double Capital = 0;
  double CapitalToDate = 0;
};

struct TMortgageSchedule {
  TMortgageInputs Inputs;
  double RegularPayment = 0;  // in whole cents
  std::vector<TMortgageRow> Rows;
  double LastPayment = 0;     // the payment of the last row, which clears the loan
  double TotalPaid = 0;
};

// The schedule for accepted inputs: the regular payment of a loan over Term monthly payments,
// rounded to cents; each month's interest is the balance times the monthly rate, rounded to
// cents, and the rest of the payment repays capital; the last payment clears the balance. A
// rate of 0 repays the capital in equal parts.
TMortgageSchedule MakeMortgageSchedule(const TMortgageInputs& inputs);

// The lines of "MORTGAGE.TXT": the head, one row per payment, the foot.
QStringList MortgageFileLines(const TMortgageSchedule& schedule);
// The file's bytes: every line ended by CR LF.
QByteArray MortgageFileBytes(const QStringList& lines);

// What the printer receives for the schedule's lines (the lines of the file): a few empty
// lines at the top, the head indented by ten blanks, the two column headings in place of the
// title of the schedule, then the rows and the foot indented. After every 56th line of the
// schedule a form feed starts a new page, which begins with four empty lines.
QString MortgagePrintText(const QStringList& lines);

}  // namespace tools
